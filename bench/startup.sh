#!/usr/bin/env bash
# Start-up of quirbel2 against a yardstick that does the least a real Qt program does,
# a main window with one label and a one-item menu: time from the fork until the X
# server maps the main window and until the program first draws into it, and peak
# RSS, over STARTS starts of each, alternated, under Xvfb at 120 dpi. Each starts in a
# home of its own: empty, or with --progress-kept a store of 2,000 answers whose tick is
# on, which quirbel2 opens after its first frame; with --more-verbs the same store
# remembers "Méi Verben" ticked too, so the start reads the second list at once.
#   bench/startup.sh [starts] [--progress-kept | --more-verbs]   (starts: at least 15,
#                    default 25; after make test, with scripts/install-deps bench)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
starts=${1:-25}
progress=${2:-}
if ! [[ $starts =~ ^[0-9]+$ ]] || [ "$starts" -lt 15 ] || ! [[ $progress =~ ^(|--progress-kept|--more-verbs)$ ]]; then
  echo "usage: bench/startup.sh [starts] [--progress-kept | --more-verbs]   (starts: a whole number, at least 15)" >&2
  exit 2
fi
tools=(quirbel2 label_menu_window time_to_map)
[ -n "$progress" ] && tools+=(progress_driver)
for tool in "${tools[@]}"; do
  [ -x "build/$tool" ] || {
    echo "startup.sh: build/$tool is missing: run scripts/install-deps bench, then make test" >&2
    exit 1
  }
done
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  # Without -noreset the server resets, some 50 ms, whenever its last client leaves.
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 120 -noreset" \
    "$root/bench/startup.sh" "$starts" $progress
fi
export QT_FONT_DPI=120      # Qt reads the DPI from Xft.dpi, not from the X server
export QT_QPA_PLATFORM=xcb  # never offscreen, whatever the caller's setting
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work  # as on a desktop session; else Qt warns at every start
export HOME=$work/home         # never the learner's own store
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir "$HOME"
if [ -n "$progress" ]; then
  (cd data && QT_QPA_PLATFORM=offscreen "$root/build/progress_driver" answer 2000 >/dev/null 2>&1)
  [ -s "$HOME/.local/share/Quirbel2/progress.sqlite" ] || { echo "startup.sh: no store was made" >&2; exit 1; }
fi
if [ "$progress" = --more-verbs ]; then
  command -v sqlite3 >/dev/null || { echo "startup.sh: sqlite3 is missing: run scripts/install-deps bench" >&2; exit 1; }
  sqlite3 "$HOME/.local/share/Quirbel2/progress.sqlite" \
    "INSERT OR REPLACE INTO settings (key, value) VALUES ('more_verbs', '1')"
fi

case $progress in
  --progress-kept) kept=", progress kept (a store of 2,000 answers)" ;;
  --more-verbs) kept=", progress kept (a store of 2,000 answers) with \"Méi Verben\" ticked" ;;
  *) kept= ;;
esac
yardstick="label and menu window"
quiz="Lëtzebuergesch Verben: Partizip"

# Appends "<µs to the map> <µs to the first frame> <peak RSS in KiB>" of one start.
start_once() {
  local title=$1 program=$2 into=$3 microseconds kibibytes
  microseconds=$("$root/build/time_to_map" "$title" /usr/bin/time -f %M -o "$work/rss" "$program")
  kibibytes=$(tail -n 1 "$work/rss")
  [[ $kibibytes =~ ^[0-9]+$ ]] || { echo "startup.sh: no peak RSS from /usr/bin/time for $program" >&2; exit 1; }
  echo "$microseconds $kibibytes" >>"$into"
}

cd data  # quirbel2 reads verbes.txt from its working directory
# One start of each first, unmeasured, so that no measured start loads from disk.
start_once "$yardstick" "$root/build/label_menu_window" "$work/warm-up"
start_once "$quiz" "$root/build/quirbel2" "$work/warm-up"
for _ in $(seq "$starts"); do  # alternated, so that both see the same machine load
  start_once "$yardstick" "$root/build/label_menu_window" "$work/yardstick"
  start_once "$quiz" "$root/build/quirbel2" "$work/quiz"
done

paste -d ' ' "$work/yardstick" "$work/quiz" | awk -v starts="$starts" -v name="$yardstick" \
  -v kept="$kept" '
  function median(values, n,   sorted, i, j, v) {
    for (i = 1; i <= n; i++) {
      v = values[i]
      for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
      sorted[j + 1] = v
    }
    low = sorted[1]; high = sorted[n]
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  function times(label, values,   m) {
    m = median(values, NR)
    printf "  %-22s %6.1f ms  (%.1f to %.1f)\n", label, m, low, high
  }
  function ratios(quiz, yard,   i, r) {
    for (i = 1; i <= NR; i++) r[i] = quiz[i] / yard[i]
    printf "  quirbel2 / %s: %.3f (median of the %d paired ratios)\n", name, median(r, NR), NR
  }
  function listed(label, values,   i, list) {
    for (i = 1; i <= NR; i++) list = list sprintf(" %.1f", values[i])
    printf "  %s:%s\n", label, list
  }
  { ym[NR] = $1 / 1000; yf[NR] = $2 / 1000; yr[NR] = $3 / 1024
    qm[NR] = $4 / 1000; qf[NR] = $5 / 1000; qr[NR] = $6 / 1024 }
  END {
    printf "Start-up under Xvfb (-noreset, 120 dpi), %d starts of each, alternated, after one unmeasured start of each%s.\n", starts, kept
    print "From the fork to the first map of the main window, median (min to max):"
    times(name, ym); times("quirbel2", qm); ratios(qm, ym)
    print "From the fork to the first frame drawn into it, median (min to max):"
    times(name, yf); times("quirbel2", qf); ratios(qf, yf)
    print "Peak RSS (/usr/bin/time -f %M), median over the starts:"
    y = median(yr, NR); q = median(qr, NR)
    printf "  %-22s %6.1f MiB\n", name, y
    printf "  %-22s %6.1f MiB  (%+.1f MiB)\n", "quirbel2", q, q - y
    print "Each start in order, ms to the map:"
    listed(name, ym); listed("quirbel2", qm)
  }'
