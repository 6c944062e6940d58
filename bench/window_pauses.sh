#!/usr/bin/env bash
# How long quirbel2's quiz window leaves input unanswered after its first frame, with a
# kept store of 2,000, 20,000, 200,000 and 1,000,000 answers: the longest wait of a
# _NET_WM_PING for its answer over the 3 s after the first frame (window_pauses), over
# STARTS starts at each size, under Xvfb at 120 dpi. Each start has a home of its own
# with a fresh copy of the store. With --yardstick, another build of the program (an
# earlier release, say) is started by turns with it, in the same run.
#   bench/window_pauses.sh [starts] [--yardstick PROGRAM]   (starts: default 5;
#                                  after make test, with scripts/install-deps bench)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
starts=5
yardstick=
arguments=("$@")
usage() {
  echo "usage: bench/window_pauses.sh [starts] [--yardstick PROGRAM]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --yardstick)
      [ $# -ge 2 ] && [ -x "$2" ] || usage
      yardstick=$(realpath "$2")
      shift 2
      ;;
    *[!0-9]* | '' | 0) usage ;;
    *)
      starts=$1
      shift
      ;;
  esac
done
for tool in quirbel2 window_pauses fill_store; do
  [ -x "build/$tool" ] || {
    echo "window_pauses.sh: build/$tool is missing: run scripts/install-deps bench, then make test" >&2
    exit 1
  }
done
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  # Without -noreset the server resets, some 50 ms, whenever its last client leaves.
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 120 -noreset" \
    "$root/bench/window_pauses.sh" "${arguments[@]}"
fi
export QT_FONT_DPI=120
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir "$HOME"
quiz="Lëtzebuergesch Verben: Partizip"
sizes=(2000 20000 200000 1000000)

# The one place that makes a store: a kept store of $2 answers at $1.
make_store() {
  "$root/build/fill_store" "$1" "$2" >/dev/null
}

# Prints the longest pause, in ms, of one start of program $1 with a copy of store $2.
pause_once() {
  local program=$1 store=$2 home
  home=$(mktemp -d "$work/start-XXXXXX")
  mkdir -p "$home/Quirbel2"
  cp "$store" "$home/Quirbel2/progress.sqlite"
  XDG_DATA_HOME=$home "$root/build/window_pauses" "$quiz" "$program" | awk '{ printf "%.1f\n", $1 / 1000 }'
  rm -rf "$home"
}

cd data  # quirbel2 reads verbes.txt from its working directory
programs=("$root/build/quirbel2")
[ -n "$yardstick" ] && programs=("$yardstick" "${programs[@]}")
echo "Longest wait of the quiz window's answer to input after its first frame (ms), $starts starts each,"
echo "under Xvfb (-noreset, 120 dpi), a kept store of each size in a home of its own:"
for size in "${sizes[@]}"; do
  make_store "$work/store-$size.sqlite" "$size"
  # One start of each first, unmeasured, so that no measured start loads from disk.
  for program in "${programs[@]}"; do pause_once "$program" "$work/store-$size.sqlite" >/dev/null; done
  for _ in $(seq "$starts"); do  # by turns, so that all see the same machine load
    for i in "${!programs[@]}"; do
      pause_once "${programs[$i]}" "$work/store-$size.sqlite" >>"$work/pauses-$i-$size"
    done
  done
  for i in "${!programs[@]}"; do
    sort -n "$work/pauses-$i-$size" | awk -v size="$size" -v name="${programs[$i]}" '
      { v[NR] = $1 }
      END {
        median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "  %9d answers  %-40s median %7.1f  max %7.1f  (", size, name, median, v[NR]
        for (i = 1; i <= NR; i++) printf "%s%.1f", (i > 1 ? " " : ""), v[i]
        print ")"
      }'
  done
done
