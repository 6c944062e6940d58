#!/usr/bin/env bash
# Retakes the progress window's screenshot of the README: the window after a scripted
# month of answers on a fake clock, in a home of its own. Needs
# `scripts/install-deps screenshots` and `make test` (for build/progress_driver).
#   docs/progress-screenshot.sh    (runs itself under Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 120" "$PWD/docs/progress-screenshot.sh"
fi
[ -x build/progress_driver ] || { echo "progress-screenshot.sh: run make test first" >&2; exit 1; }
export QT_FONT_DPI=120  # Qt reads the DPI from Xft.dpi, not from the X server
docs=$PWD/docs
home=$(mktemp -d)
export HOME=$home XDG_RUNTIME_DIR=$home TZ=UTC
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
cd data
../build/progress_driver month >"$home/driver.log" &
driver=$!
trap 'kill $driver 2>/dev/null || true; rm -rf "$home"' EXIT
progress=$(xdotool search --sync --onlyvisible --name '^Quirbel2: Fortschrëtt$' | head -1)
sleep 0.5
import -window "$progress" "$docs/progress-window.png"
