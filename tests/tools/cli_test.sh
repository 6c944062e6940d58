#!/usr/bin/env bash
# Exit codes and messages of the verbtable command line.
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
expect() {  # expect CODE PATTERN -- ARGS...: exit code and a pattern of stdout+stderr
  local code=$1 pattern=$2; shift 3
  local out status
  out=$("$tool" "$@" 2>&1); status=$?
  if [ "$status" != "$code" ] || ! grep -q -e "$pattern" <<<"$out"; then
    echo "FAIL: verbtable $* -> $status: $out (wanted $code, /$pattern/)"; fail=1
  fi
}
printf 'kafen               --  H- T  kaufen              acheter\n' > "$dir/ok.txt"
printf 'kafen               X-  H- T  kaufen              acheter\n' > "$dir/bad.txt"
expect 2 "^verbtable: $dir/none.txt: File not found\$" -- --lexicon "$dir/none.txt"
expect 2 "^verbtable: $dir: Is a directory\$" -- --lexicon "$dir"
expect 2 '^usage: verbtable' -- --bogus
expect 0 "^0	kafen	gekaaft	ech hu gekaaft	" -- --lexicon "$dir/ok.txt"
expect 0 "1 entries, no problems found" -- --lexicon "$dir/ok.txt" --check
expect 1 "^1: kind 'X'" -- --lexicon "$dir/bad.txt" --check
expect 0 "^title	Konjugatioun vum Verb: kafen\$" -- --lexicon "$dir/ok.txt" "sech kafen"
expect 0 "^PQP	3	hien hat gekaaft	si hate gekaaft\$" -- --lexicon "$dir/ok.txt" kafen
expect 0 '^skipped$' -- --lexicon "$dir/ok.txt" ab
expect 2 "^verbtable: $dir/none.txt: File not found\$" -- --lexicon "$dir/none.txt" kafen
[ "$("$tool" --lexicon "$dir/ok.txt" ass ab | od -c | head -1)" = "$(printf 'skipped\n\nskipped\n\n' | od -c | head -1)" ] ||
  { echo "FAIL: one block per VERB"; fail=1; }
(cd "$dir" && cp ok.txt verbes.txt && "$tool" | grep -q '^0	kafen	') || { echo "FAIL: default lexicon"; fail=1; }
exit $fail
