#!/usr/bin/python3
"""Start-up of the page against a yardstick page (one button, an empty module through the
same loader), in one headless Chromium, loads alternated: the time from the start of the
navigation until the page is usable (its mark quirbel2-ready), each load with the HTTP
cache and the service worker bypassed, as at a first visit; medians, their ratio and the
median of the paired ratios. Then the site's size, every file gzip-compressed.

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



def site_size(folder):
    rows = []
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, 'rb') as file:
                data = file.read()
            rows.append((os.path.relpath(path, folder), len(data), len(gzip.compress(data, 9))))
    return sorted(rows, key=lambda row: -row[2])


def ready_time(browser, url):
    driver = open_page(browser, url)
    return driver.execute_script("return performance.getEntriesByName('quirbel2-ready')[0].startTime")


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
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        page, yardstick = [], []
        ready_time(browser, server.url + 'site/')  # the first load warms Chromium itself
        for _ in range(loads):
            yardstick.append(ready_time(browser, server.url + 'yardstick/'))
            page.append(ready_time(browser, server.url + 'site/'))
    finally:
        browser.close()
        server.close()

    ratios = [p / y for p, y in zip(page, yardstick)]
    print(f'start-up until usable, {loads} loads each, alternated (ms):')
    print(f'  yardstick  median {statistics.median(yardstick):7.1f}  min {min(yardstick):7.1f}')
    print(f'  page       median {statistics.median(page):7.1f}  min {min(page):7.1f}')
    print(f'  ratio of medians {statistics.median(page) / statistics.median(yardstick):.2f}, '
          f'median of paired ratios {statistics.median(ratios):.2f}')
    rows = site_size(os.path.join(build, 'site'))
    print('site, gzip -9 per file (bytes):')
    for name, size, packed in rows:
        print(f'  {packed:8d}  ({size:8d})  {name}')
    print(f'  {sum(row[2] for row in rows):8d}  ({sum(row[1] for row in rows):8d})  in all')
    return 0


if __name__ == '__main__':
    sys.exit(main())
