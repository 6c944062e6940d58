#!/usr/bin/env bash
# Retakes the screenshots of the README: the quiz window after a wrong answer, the
# help window, and the conjugation window after a lookup of an unlisted verb. Needs `scripts/install-deps screenshots` and a built build/quirbel2.
#   docs/screenshots.sh            (runs itself under Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 120" "$PWD/docs/screenshots.sh"
fi
export QT_FONT_DPI=120  # Qt reads the DPI from Xft.dpi, not from the X server
docs=$PWD/docs
cd data
../build/quirbel2 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

quiz=$(xdotool search --sync --onlyvisible --name '^Lëtzebuergesch Verben: Partizip$' | head -1)
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
sleep 0.5
click "$quiz" 569 357          # Fro
xdotool type --delay 20 "ech hu gekaf"
click "$quiz" 569 357          # Äntwert
import -window "$quiz" "$docs/quiz-window.png"

click "$quiz" 222 11           # menu Hëllef
click "$quiz" 240 36           # Hëllef
help=$(xdotool search --sync --onlyvisible --name '^Quirbel2: Programm Hëllef$' | head -1)
sleep 0.3
import -window "$help" "$docs/help-window.png"
click "$help" 890 519           # Zoumaachen

click "$quiz" 30 11            # menu Exercice
click "$quiz" 91 65            # Konjugatioun
xdotool search --sync --onlyvisible --name '^Lëtzeburgesch Verben$' >/dev/null
xdotool type --delay 20 "bemierken"
xdotool key Return
conj=$(xdotool search --sync --onlyvisible --name '^Lëtzebuergesch Verben$' | head -1)
sleep 0.3
import -window "$conj" "$docs/conjugation-window.png"
