#!/usr/bin/env bash
# Retakes the page's screenshots of the README, each view the page offers at a phone's
# width (360 x 640) and a desktop's (1920 x 1080), in Chromium headless, as its view
# tests see them. Needs make web-test (or make web and make test) first.
#   docs/page-screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 tests/web/run_tests.py --site build-web/site --verbtable build/verbtable \
  --store-probe build/web_store_probe --trainer-probe build/web_trainer_probe --npm build-web/npm \
  --screenshots docs ViewsTest
