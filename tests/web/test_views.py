"""Every view at a phone's size and at a desktop's: axe-core, run inside the page, finds no
violation; nothing runs off the side, no two controls overlap, and at the phone's size
every control is at least 44 px either way, for a finger. Screenshots of each when asked."""
import os
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import context
from browser import DESKTOP, PHONE, Browser, open_page
from quiz_page import run_in_page

# The views as the learner reaches them, after the acts that fill them (those of
# quiz_page.run_in_page, in the view named first), then what `prepare` does in the page.
VIEWS = [
    ('konjugatioun', [], '''
        document.getElementById('edLookup').value = 'sech ënnerhalen';
        document.getElementById('lookupForm').requestSubmit();'''),
    ('hellef', [], ''),
    # A wrong answer explained, and the review of the mistakes open.
    ('exercice', [('set', 'explain_mistakes', '1'), ('press',), ('type', 'si hat sech ënnerhal'), ('press',)],
     "document.getElementById('mExerciseMistakes').click();"),
    ('astellungen', [], ''),
    # Progress kept: its chart and tables.
    ('fortschrett', [('new',), ('press',), ('type', 'x'), ('press',), ('press',), ('type', 'y'), ('press',)], ''),
]
KEEP = "document.getElementById('mSettingsProgress').click();"

# Controls whose boxes are the targets of a finger, and the texts that must not overlap.
LAYOUT = '''
const view = document.getElementById(arguments[0]);
const phone = arguments[1];
const clipped = (element) => {
  for (let at = element; at; at = at.parentElement) if (getComputedStyle(at).clipPath !== 'none') return true;
  return false;
};
const visible = (element) => {
  const box = element.getBoundingClientRect();
  return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden' && !clipped(element);
};
const name = (element) => `${element.tagName.toLowerCase()}#${element.id} "${element.textContent.trim().slice(0, 30)}"`;
const problems = [];
const width = document.documentElement.clientWidth;
if (document.documentElement.scrollWidth > width) problems.push(`the page is ${document.documentElement.scrollWidth} px wide`);
const targets = [...document.querySelectorAll('nav a'), ...view.querySelectorAll('a, button, input:not([type=checkbox]), label:has(input[type=checkbox])')]
    .filter(visible);
const texts = [...view.querySelectorAll('h1, h2, h3, h4, p, label, th, td, output, caption, dt, dd, legend')].filter(visible);
for (const element of [...targets, ...texts]) {
  const box = element.getBoundingClientRect();
  if (box.left < 0 || box.right > width + 0.5) problems.push(`${name(element)} runs off the side`);
  if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== 'visible')
    problems.push(`${name(element)} is cut`);
}
if (phone) for (const element of targets) {
  const box = element.getBoundingClientRect();
  if (box.width < 44 || box.height < 44) problems.push(`${name(element)} is ${box.width} x ${box.height} px`);
}
const boxes = [...targets, ...texts];
for (let i = 0; i < boxes.length; ++i) for (let j = i + 1; j < boxes.length; ++j) {
  const [a, b] = [boxes[i], boxes[j]];
  if (a.contains(b) || b.contains(a)) continue;
  const [p, q] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
  if (p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5)
    problems.push(`${name(a)} overlaps ${name(b)}`);
}
return problems;
'''

AXE = '''
const done = arguments[arguments.length - 1];
axe.run(document, { resultTypes: ['violations'] }).then((results) => done(results.violations.map(
    (v) => `${v.id}: ${v.help} (${v.nodes.map((node) => node.target.join(' ')).join(', ')})`)));
'''


class ViewsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(context.npm_folder, 'node_modules', 'axe-core', 'axe.min.js'), encoding='utf-8') as file:
            cls.axe = file.read()

    def check_views(self, size, label, touch):
        browser = Browser(size, touch=touch)
        try:
            for view, acts, prepare in VIEWS:
                with self.subTest(view=view, size=label):
                    driver = open_page(browser, context.site_url, view if not acts else 'exercice')
                    if acts:
                        if view == 'fortschrett':
                            driver.execute_script(KEEP)
                        run_in_page(driver, acts)
                        driver.execute_script('location.hash = arguments[0]', view)
                    if prepare:
                        driver.execute_script(prepare)
                    WebDriverWait(driver, 10).until(
                        lambda driver: not driver.execute_script('return document.body.dataset.busy'))
                    self.assertEqual(driver.execute_script(LAYOUT, view, touch), [])
                    driver.execute_script(self.axe)
                    self.assertEqual(driver.execute_async_script(AXE), [])
                    if context.screenshots:
                        driver.execute_script('window.scrollTo(0, 0)')
                        os.makedirs(context.screenshots, exist_ok=True)
                        driver.save_screenshot(os.path.join(context.screenshots, f'page-{view}-{label}.png'))
        finally:
            browser.close()

    def test_at_a_phones_size_by_touch(self):
        self.check_views(PHONE, 'phone', touch=True)

    def test_at_a_desktops_size(self):
        self.check_views(DESKTOP, 'desktop', touch=False)


if __name__ == '__main__':
    unittest.main()
