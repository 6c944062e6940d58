"""The lookup as the page shows it, against verbtable's lookup mode, which writes what the
conjugation window shows; and the lookup and the help from the keyboard alone."""
import os
import re
import subprocess
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import context
from browser import Browser, active_id, open_page
from quiz_page import run_in_probe

ESCAPE = re.compile(rb'\\(\\|t|r|n|x[0-9A-F]{2})')
SIMPLE = {b'\\': b'\\', b't': b'\t', b'r': b'\r', b'n': b'\n'}


def unescaped(field):
    raw = ESCAPE.sub(lambda m: SIMPLE.get(m.group(1)) or bytes([int(m.group(1)[1:], 16)]), field.encode())
    return raw.decode()


def verbtable(*arguments, lexicon_name='verbes.txt'):
    lexicon = os.path.join(context.site_folder, 'data', lexicon_name)
    return subprocess.run([context.verbtable, '--lexicon', lexicon, *arguments], check=True,
                          capture_output=True, text=True).stdout


def expected_lookups(answers):
    blocks = verbtable('--', *answers).split('\n\n')[:-1]
    results = []
    for block in blocks:
        lines = block.split('\n')
        if lines == ['skipped']:
            results.append({'shown': False})
            continue
        result = {'shown': True, 'title': '', 'notes': [], 'pc': [], 'pqp': []}
        for line in lines:
            kind, *fields = line.split('\t')
            fields = [unescaped(field) for field in fields]
            if kind == 'title':
                result['title'] = fields[0]
            elif kind == 'note':
                result['notes'].append(fields[0])
            else:
                result[kind.lower()].append(fields[1:])
        results.append(result)
    return results


SHOWN_LOOKUPS = '''
const [answers, done] = [arguments[0], arguments[arguments.length - 1]];
const input = document.getElementById('edLookup');
const form = document.getElementById('lookupForm');
const cells = (id) => [...document.querySelectorAll(`#${id} tbody tr`)]
    .map((row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent));
const settled = () => new Promise((resolve) => {
  const look = () => (document.body.dataset.busy ? setTimeout(look, 0) : resolve());
  look();
});
(async () => {
  const results = [];
  for (const answer of answers) {
    input.value = answer;
    form.requestSubmit();
    await settled();
    if (document.getElementById('lookupResult').hidden) {
      results.push({ shown: false });
      continue;
    }
    results.push({
      shown: true,
      title: document.getElementById('stTitle').textContent,
      notes: [...document.querySelectorAll('#edVerbDetails p')].map((p) => p.textContent),
      pc: cells('sgConjPC'),
      pqp: cells('sgConjPQP'),
    });
  }
  done(results);
})();
'''


class LookupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def test_every_listed_verb_shows_what_the_window_shows(self):
        listed = [unescaped(line.split('\t')[1]) for line in verbtable().splitlines()]
        self.assertGreaterEqual(len(listed), 400)
        # Beside the list: verbs it does not hold (a prefix over a listed base, a
        # pronominal one, a borrowing), capitals, blanks, and one too short to be looked up.
        others = ['bemierken', 'sech fléiwen', 'usträichen', 'kontrolléieren', 'GOEN', ' sech  wäschen ', 'abc',
                  'sech']
        answers = listed + others
        driver = open_page(self.browser, context.site_url, 'konjugatioun')
        shown = driver.execute_async_script(SHOWN_LOOKUPS, answers)
        expected = expected_lookups(answers)
        self.assertEqual(len(expected), len(answers))
        for answer, page, window in zip(answers, shown, expected):
            self.assertEqual(page, window, answer)

    def test_with_more_verbs_the_second_lists_verbs_show_what_the_desktops_trainer_shows(self):
        second = [unescaped(line.split('\t')[1]) for line in verbtable(lexicon_name='verbes-mei.txt').splitlines()]
        self.assertGreaterEqual(len(second), 400)
        acts = [('set', 'more_verbs', '1')] + [('lookup', verb) for verb in second]
        expected = [block.split('\n') for block in run_in_probe(1, acts).split('\n\n')[1:-1]]
        driver = open_page(self.browser, context.site_url, 'astellungen')
        driver.execute_script('document.querySelector(\'input[data-key="more_verbs"]\').click()')
        driver.execute_script('location.hash = "konjugatioun"')
        shown = driver.execute_async_script(SHOWN_LOOKUPS, second)
        for verb, page, desktop in zip(second, shown, expected):
            lines = [f'title\t{page["title"]}'] + [f'note\t{note}' for note in page['notes']]
            lines += [f'{name}\t' + '\t'.join(row) for name in ('pc', 'pqp') for row in page[name]]
            self.assertEqual(lines, desktop, verb)
        self.assertEqual(len(shown), len(expected))

    def test_lookup_and_help_from_the_keyboard(self):
        self.browser.driver.get('about:blank')  # a new load, the focus at its start
        driver = open_page(self.browser, context.site_url, 'konjugatioun')
        keys = ActionChains(driver)
        # The view the address names is where Tab starts: its field first.
        keys.send_keys(Keys.TAB).perform()
        self.assertEqual(active_id(driver), 'edLookup')
        keys.send_keys('bemierken', Keys.ENTER).perform()
        WebDriverWait(driver, 5).until(lambda driver: not driver.execute_script('return document.body.dataset.busy'))
        self.assertEqual(driver.find_element('id', 'stTitle').text, 'Konjugatioun vum Verb: bemierken')
        self.assertEqual(active_id(driver), 'edLookup')

        keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(active_id(driver), 'navHelp')
        keys.send_keys(Keys.ENTER).perform()
        self.assertEqual(active_id(driver), 'helpHeading')
        headings = [h.text for h in driver.find_elements('css selector', '#helpText h2')]
        self.assertEqual(headings[0], 'De Programm-Menü')
        self.assertEqual(headings[-1], 'Quirbel2 am Browser')
        # The long text is read with the keys that scroll a page (smoothly: it takes a moment).
        wait = WebDriverWait(driver, 5)
        keys.send_keys(Keys.PAGE_DOWN).perform()
        wait.until(lambda driver: driver.execute_script('return window.scrollY') > 0)
        keys.send_keys(Keys.END).perform()
        wait.until(lambda driver: driver.execute_script(
            'const last = document.querySelector("#helpText p:last-child").getBoundingClientRect();'
            'return last.bottom <= innerHeight && last.bottom > 0'))
        # Back goes back to the lookup, as on any site.
        driver.back()
        self.assertFalse(driver.find_element('id', 'konjugatioun').get_attribute('hidden'))


if __name__ == '__main__':
    unittest.main()
