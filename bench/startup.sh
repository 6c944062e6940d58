#!/usr/bin/env bash
# Start-up time of quirbel2 against an empty Qt window: from process start until its
# window is mapped on the X server, median of several starts each, under Xvfb.
#   bench/startup.sh [starts]      (after make; needs scripts/install-deps screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
starts=${1:-11}
if [ -z "${QUIRBEL_IN_XVFB:-}" ]; then
  QUIRBEL_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/startup.sh" "$starts"
fi

# Milliseconds from launch until a visible window with this exact title exists.
time_to_window() {
  local title=$1; shift
  local start end program
  start=$(date +%s%N)
  "$@" & program=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    kill -0 "$program" 2>/dev/null || { echo "startup.sh: $1 ended without a window" >&2; exit 1; }
  done
  end=$(date +%s%N)
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cd data  # quirbel2 reads verbes.txt from its working directory
empty=() quiz=()
for _ in $(seq "$starts"); do  # alternated, so that both see the same machine load
  empty+=("$(time_to_window "empty window" "$root/build/empty_window")")
  quiz+=("$(time_to_window "Lëtzebuergesch Verben: Partizip" "$root/build/quirbel2")")
done
empty_ms=$(printf '%s\n' "${empty[@]}" | median)
quiz_ms=$(printf '%s\n' "${quiz[@]}" | median)
echo "empty Qt window: ${empty_ms} ms (median of $starts: ${empty[*]})"
echo "quirbel2:        ${quiz_ms} ms (median of $starts: ${quiz[*]})"
awk -v q="$quiz_ms" -v e="$empty_ms" 'BEGIN { printf "ratio quirbel2 / empty window: %.2f\n", q / e }'
