#!/usr/bin/env bash
# Retakes the screenshots of the README: the quiz window after a wrong answer, the
# help window, the conjugation window after a lookup of an unlisted verb, and the
# review window after some mistakes of different kinds. Needs
# `scripts/install-deps screenshots` and a built build/quirbel2 and build/verbtable.
#   docs/screenshots.sh            (runs itself under Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 120" "$PWD/docs/screenshots.sh"
fi
export QT_FONT_DPI=120  # Qt reads the DPI from Xft.dpi, not from the X server
docs=$PWD/docs
# A home of its own: a store the learner keeps would change what the windows show.
home=$(mktemp -d)
export HOME=$home XDG_RUNTIME_DIR=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
cd data
../build/quirbel2 &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$home"' EXIT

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
click "$conj" 617 631           # Zoumaachen

# Reads a read-only field of the quiz window through the clipboard.
field() {
  click "$quiz" "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}
# The form the question asks for, looked up with verbtable as the conjugation window does.
expected() {
  local verb=$1 conj=$2 tense column form
  [[ $conj =~ ^(Perfekt|Plusquamperfekt)\ \(([123])\.\ Pers\.\ (singulier|pluriel)(,\ ([mfn]))? ]] || return 1
  tense=PQP; [ "${BASH_REMATCH[1]}" = Perfekt ] && tense=PC
  column=3; [ "${BASH_REMATCH[3]}" = pluriel ] && column=4
  form=$(../build/verbtable "$verb" | awk -F'\t' -v t="$tense" -v p="${BASH_REMATCH[2]}" -v c="$column" \
    '$1 == t && $2 == p { print $c }')
  case "${BASH_REMATCH[5]}:$form" in  # the table gives hien for the third person singular
    f:hie*) form="si ${form#* }" ;;
    n:hie*) form="hatt ${form#* }" ;;
  esac
  echo "$form"
}
declare -A other_auxiliary=([hu]=si [hunn]=sinn [hues]=bass [huet]=ass [hutt]=sidd [hat]=war [has]=waars
  [hate]=ware [haten]=waren [si]=hu [sinn]=hunn [bass]=hues [ass]=huet [sidd]=hutt [war]=hat [waars]=has
  [ware]=hate [waren]=haten)
declare -A other_n=([hu]=hunn [hunn]=hu [si]=sinn [sinn]=si [hate]=haten [haten]=hate [ware]=waren [waren]=ware)
# The form with one kind of mistake in it.
mistake() {
  local -a words
  read -r -a words <<< "$1"
  case $2 in
    auxiliary) words[1]=${other_auxiliary[${words[1]}]:-${words[1]}} ;;
    pronoun) case ${words[0]} in du) words[0]=de ;; mir) words[0]=mer ;; *) words[0]=de ;; esac ;;
    participle) words[-1]=${words[-1]%?} ;;
    capitals) words[0]=${words[0]^} ;;
    n-rule) words[1]=${other_n[${words[1]}]:-${words[1]}} ;;
  esac
  echo "${words[*]}"
}
# Answers the 2nd to the 8th question; the first was answered wrong above.
for kind in auxiliary right pronoun participle right capitals n-rule; do
  click "$quiz" 569 357        # Fro
  form=$(expected "$(field 289 88)" "$(field 289 221)")
  answer=$form
  [ "$kind" = right ] || answer=$(mistake "$form" "$kind")
  click "$quiz" 231 277        # the answer
  xdotool type --delay 20 "$answer"
  click "$quiz" 569 357        # Äntwert
done

click "$quiz" 30 11            # menu Exercice
click "$quiz" 91 92            # Feeler nokucken
mistakes=$(xdotool search --sync --onlyvisible --name '^Quirbel2: Feeler nokucken$' | head -1)
sleep 0.3
import -window "$mistakes" "$docs/mistakes-window.png"
