#!/usr/bin/python3
"""The page in Chromium headless, against the site served on 127.0.0.1.

   tests/web/run_tests.py --site build-web/site --verbtable build/verbtable
       --store-probe build/web_store_probe --trainer-probe build/web_trainer_probe --npm build-web/npm
       [--screenshots FOLDER] [TEST ...]

TEST narrows the run to test names containing it. Ends with "web-test: N passed, N failed"
and exit status 1 when one failed."""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import context  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--verbtable', required=True)
    parser.add_argument('--store-probe', required=True)
    parser.add_argument('--trainer-probe', required=True)
    parser.add_argument('--npm', required=True)
    parser.add_argument('--screenshots')
    parser.add_argument('tests', nargs='*')
    options = parser.parse_args()
    context.site_folder = os.path.abspath(options.site)
    context.verbtable = os.path.abspath(options.verbtable)
    context.store_probe = os.path.abspath(options.store_probe)
    context.trainer_probe = os.path.abspath(options.trainer_probe)
    context.npm_folder = os.path.abspath(options.npm)
    context.screenshots = options.screenshots and os.path.abspath(options.screenshots)

    suite = unittest.defaultTestLoader.discover(os.path.dirname(os.path.abspath(__file__)), pattern='test_*.py')
    if options.tests:
        def tests_of(item):
            if isinstance(item, unittest.TestSuite):
                for inner in item:
                    yield from tests_of(inner)
            else:
                yield item
        suite = unittest.TestSuite(test for test in tests_of(suite)
                                   if any(name in test.id() for name in options.tests))
    site = browser.Site(context.site_folder)
    context.site_url = site.url
    try:
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        site.close()
    failed = len(result.failures) + len(result.errors)
    print(f'web-test: {result.testsRun - failed - len(result.skipped)} passed, {failed} failed')
    return 1 if failed or result.testsRun == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
