#!/usr/bin/python3
"""Start-up of the page against a yardstick page (one button, an empty module through the
same loader), in one headless Chromium, loads alternated: the time from the start of the
navigation until the first question can be answered (the page started, its button "Fro"
pressed at once and the question shown) against the time until the yardstick's button is
usable; each load with the HTTP cache and the service worker bypassed, as at a first
visit, and again with the service worker's cache, as at every later visit; medians,
their ratio and the median of the paired ratios. Then the time from pressing "Äntwert"
until the verdict shows, over an exercise of answers, without and with the progress
kept; and the site's size, every file gzip-compressed.

   bench/web/startup.py [loads] [build folder]   (loads at least 15, default 25; the folder
                                                  of make web, default build-web)"""
import gzip
import os
import signal
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'web'))
from browser import Browser, Site, open_page  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402



def site_size(folder):
    rows = []
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, 'rb') as file:
                data = file.read()
            rows.append((os.path.relpath(path, folder), len(data), len(gzip.compress(data, 9))))
    return sorted(rows, key=lambda row: -row[2])


# In every page from its start: once the page is usable it presses its first button, and
# marks the moment the first question is shown (the page's button then reads "Äntwert"),
# or at once for the yardstick, which asks nothing.
FIRST_QUESTION = '''
new MutationObserver((changes, observer) => {
  if (document.body?.dataset.ready !== 'true') return;
  observer.disconnect();
  const button = document.getElementById('btQuestion') ?? document.getElementById('button');
  if (button.id === 'button') return performance.mark('quirbel2-first-question');
  new MutationObserver((_, asked) => {
    if (button.textContent !== 'Äntwert') return;
    asked.disconnect();
    performance.mark('quirbel2-first-question');
  }).observe(button, { childList: true, characterData: true, subtree: true });
  button.click();
}).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
'''

# Each answer from the press of "Äntwert" until the verdict is in the page; every other
# answer wrong. Resolves with the times in milliseconds.
JUDGING = '''
const [answers, done] = [arguments[0], arguments[arguments.length - 1]];
const $ = (id) => document.getElementById(id);
const settled = () => new Promise((resolve) => {
  const look = () => (document.querySelector('dialog[open]') || !document.body.dataset.busy ? resolve() : setTimeout(look, 0));
  look();
});
const verdict = () => new Promise((resolve) => {
  const observer = new MutationObserver(() => {
    observer.disconnect();
    resolve(performance.now());
  });
  observer.observe($('edEval'), { childList: true, characterData: true, subtree: true });
});
(async () => {
  const times = [];
  for (let i = 0; i < answers; ++i) {
    for (;;) {
      await settled();
      const box = document.querySelector('dialog[open]');
      if (!box) break;
      // The end of the exercise: the next one.
      box.querySelector('button').click();
      await settled();
      $('mExerciseNew').click();
    }
    if ($('btQuestion').textContent !== 'Äntwert') $('btQuestion').click();
    await settled();
    $('edAnswer').value = i % 2 ? 'ech hu gemaach' : 'x';
    $('edEval').textContent = '';
    const shown = verdict();
    const start = performance.now();
    $('btQuestion').click();
    times.push((await shown) - start);
    await settled();
  }
  done(times);
})();
'''


def first_question_time(browser, url):
    driver = open_page(browser, url)
    return WebDriverWait(driver, 30).until(lambda driver: driver.execute_script(
        "const [mark] = performance.getEntriesByName('quirbel2-first-question'); return mark?.startTime"))


def judging_times(browser, url, kept):
    driver = open_page(browser, url + ('#astellungen' if kept else ''))
    if kept:
        driver.execute_script("document.getElementById('mSettingsProgress').click()")
    return driver.execute_async_script(JUDGING, 200)


def alternated(browser, server, loads):
    page, yardstick = [], []
    first_question_time(browser, server.url + 'site/')  # the first load warms Chromium itself
    for _ in range(loads):
        yardstick.append(first_question_time(browser, server.url + 'yardstick/'))
        page.append(first_question_time(browser, server.url + 'site/'))
    return page, yardstick


def report(title, page, yardstick):
    ratios = [p / y for p, y in zip(page, yardstick)]
    print(f'{title}, {len(page)} loads each, alternated (ms):')
    print(f'  yardstick  median {statistics.median(yardstick):7.1f}  min {min(yardstick):7.1f}')
    print(f'  page       median {statistics.median(page):7.1f}  min {min(page):7.1f}')
    print(f'  ratio of medians {statistics.median(page) / statistics.median(yardstick):.2f}, '
          f'median of paired ratios {statistics.median(ratios):.2f}')


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    # Read whole by a pager or cut short by head: a closed pipe ends the report quietly.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    loads = int(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1].isdigit() else 25 if len(sys.argv) == 1 else 0
    if loads < 15 or len(sys.argv) > 3:
        sys.exit('usage: bench/web/startup.py [loads] [build folder]   (loads: at least 15)')
    build = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, 'build-web'))
    for folder in ('site', 'yardstick'):
        if not os.path.isdir(os.path.join(build, folder)):
            sys.exit(f'{build}/{folder} is missing: run make web')
    server = Site(build)
    browser = Browser()
    try:
        driver = browser.driver
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': FIRST_QUESTION})
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        first = alternated(browser, server, loads)
        # Later visits: the page from what its service worker cached at the first, the
        # yardstick from the HTTP cache.
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
        open_page(browser, server.url + 'site/')
        driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        later = alternated(browser, server, loads)
        judged = {kept: judging_times(browser, server.url + 'site/', kept) for kept in (False, True)}
    finally:
        browser.close()
        server.close()

    report('first question answerable, first visit', *first)
    report('first question answerable, later visits', *later)
    for kept, times in judged.items():
        print(f'from "Äntwert" to the verdict shown, {len(times)} answers, progress '
              f'{"kept" if kept else "not kept"} (ms): median {statistics.median(times):.2f}, '
              f'95th percentile {percentile(times, 0.95):.2f}, max {max(times):.2f}')
    rows = site_size(os.path.join(build, 'site'))
    print('site, gzip -9 per file (bytes):')
    for name, size, packed in rows:
        print(f'  {packed:8d}  ({size:8d})  {name}')
    print(f'  {sum(row[2] for row in rows):8d}  ({sum(row[1] for row in rows):8d})  in all')
    return 0


if __name__ == '__main__':
    sys.exit(main())
