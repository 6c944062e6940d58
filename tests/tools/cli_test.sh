#!/usr/bin/env bash
# Exit codes and messages of the verbtable command line.
#   cli_test.sh VERBTABLE [SANITIZED]   (SANITIZED 1: no memory limit, which ASan cannot take)
set -u
tool=$1
sanitized=${2:-0}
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
printf 'kafen               \033-  H- T  kaufen              acheter\n' >"$dir/escape.txt"
expect 1 "^1: kind '\\\\x1B' in column 21 is none of - P I\$" -- --lexicon "$dir/escape.txt" --check
expect 0 "^title	Konjugatioun vum Verb: kafen\$" -- --lexicon "$dir/ok.txt" "sech kafen"
expect 0 "^PQP	3	hien hat gekaaft	si hate gekaaft\$" -- --lexicon "$dir/ok.txt" kafen
expect 0 '^skipped$' -- --lexicon "$dir/ok.txt" ab
expect 2 "^verbtable: $dir/none.txt: File not found\$" -- --lexicon "$dir/none.txt" kafen
expect 2 "^verbtable: $dir/no\\\\nne.txt: File not found\$" -- --lexicon "$dir/no"$'\n'"ne.txt"
# Hostile lexicon files are refused at once, with the reason.
mkfifo "$dir/fifo"
ln -s /dev/zero "$dir/zero"
head -c 50000000 /dev/zero | tr '\0' '\n' >"$dir/empty-lines.txt"
expect 2 "^verbtable: $dir/fifo: Not a regular file\$" -- --lexicon "$dir/fifo"
expect 2 "^verbtable: $dir/zero: Not a regular file\$" -- --lexicon "$dir/zero" --check
expect 2 "^verbtable: $dir/empty-lines.txt: File too large: a lexicon holds at most 16 MiB\$" -- \
  --lexicon "$dir/empty-lines.txt"

# A failed write is no success: a full device, a closed stdout.
for args in "--lexicon $dir/ok.txt" "--lexicon $dir/ok.txt kafen" "--lexicon $dir/ok.txt --check" "--help"; do
  # shellcheck disable=SC2086
  out=$("$tool" $args 2>&1 >/dev/full); status=$?
  [ "$status" = 2 ] && grep -q '^verbtable: cannot write the output: No space left on device$' <<<"$out" ||
    { echo "FAIL: verbtable $args >/dev/full -> $status: $out"; fail=1; }
  # shellcheck disable=SC2086
  out=$("$tool" $args 2>&1 >&-); status=$?
  [ "$status" = 2 ] && grep -q '^verbtable: standard output: Bad file descriptor$' <<<"$out" ||
    { echo "FAIL: verbtable $args >&- -> $status: $out"; fail=1; }
done

# A reader that stops early ends it by SIGPIPE, silently, as it ends cat or grep (unless
# whoever started the test ignores SIGPIPE, which every child then inherits).
if [ -z "$(trap -p PIPE)" ]; then
  for _ in $(seq 5000); do cat "$dir/ok.txt"; done >"$dir/many-entries.txt"  # far more than a pipe holds
  "$tool" --lexicon "$dir/many-entries.txt" 2>"$dir/stderr" | head -n 1 >/dev/null
  status=${PIPESTATUS[0]}
  [ "$status" = 141 ] && [ ! -s "$dir/stderr" ] ||
    { echo "FAIL: verbtable | head -n 1 -> $status: $(cat "$dir/stderr")"; fail=1; }
fi

# Memory that runs out while the entries are read or linted ends in a message, not an abort.
if [ "$sanitized" != 1 ]; then
  seq 1000000 2900000 >"$dir/many.txt"  # 15 MB of short entries, each its own infinitive
  for mode in "" --check; do
    # shellcheck disable=SC2086
    out=$(ulimit -v 300000; "$tool" --lexicon "$dir/many.txt" $mode 2>&1 >/dev/null); status=$?
    [ "$status" = 2 ] && [ "$out" = "verbtable: out of memory" ] ||
      { echo "FAIL: verbtable $mode in 300 MB -> $status: $out"; fail=1; }
  done
fi

# Neither a typed text nor the lexicon can forge a row: one entry, one line.
printf 'ka\tfen               --  H- T  kaufen              acheter\n' >"$dir/tab.txt"
[ "$("$tool" --lexicon "$dir/tab.txt" | awk -F'\t' '{ print NR, NF, $2 }')" = '1 19 ka\tfen' ] ||
  { echo "FAIL: a tab in the lexicon"; fail=1; }
rows=$("$tool" --lexicon "$dir/ok.txt" $'abcd\nPC\t1\tfake' | grep -c '^PC	')
[ "$rows" = 3 ] || { echo "FAIL: a typed row: $rows PC rows"; fail=1; }

[ "$("$tool" --lexicon "$dir/ok.txt" ass ab | od -c | head -1)" = "$(printf 'skipped\n\nskipped\n\n' | od -c | head -1)" ] ||
  { echo "FAIL: one block per VERB"; fail=1; }
(cd "$dir" && cp ok.txt verbes.txt && "$tool" | grep -q '^0	kafen	') || { echo "FAIL: default lexicon"; fail=1; }

# The side file beside the lexicon: its English gloss only with --english, its check with --check.
mkdir "$dir/side" "$dir/unreadable" "$dir/unreadable/verbes-extra.tsv"
cp "$dir/ok.txt" "$dir/side/verbes.txt"
cp "$dir/ok.txt" "$dir/unreadable/verbes.txt"
expect 0 "^0	kafen	gekaaft	.*	si hate gekaaft	\$" -- --lexicon "$dir/side/verbes.txt" --english
plain=$("$tool" --lexicon "$dir/side/verbes.txt")
printf '# side\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\nkafen\tkaaft\tto buy\t\t\t\n' >"$dir/side/verbes-extra.tsv"
[ "$("$tool" --lexicon "$dir/side/verbes.txt")" = "$plain" ] || { echo "FAIL: the table without --english changed"; fail=1; }
expect 0 "^0	kafen	gekaaft	.*	si hate gekaaft	to buy\$" -- --lexicon "$dir/side/verbes.txt" --english
expect 0 "^$dir/side/verbes.txt: 1 entries, no problems found\$" -- --lexicon "$dir/side/verbes.txt" --check
printf 'infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\nkafen\tgekaaft\tto buy\t\t\t\nkaafen\t\t\t\t\t\n' >"$dir/side/verbes-extra.tsv"
expect 1 "^$dir/side/verbes-extra.tsv:2: participle 'gekaaft' is the one the program builds\$" -- \
  --lexicon "$dir/side/verbes.txt" --check
expect 1 "^$dir/side/verbes-extra.tsv:3: 'kaafen' is no infinitive of the lexicon\$" -- --lexicon "$dir/side/verbes.txt" --check
expect 2 "^verbtable: $dir/unreadable/verbes-extra.tsv: Is a directory\$" -- --lexicon "$dir/unreadable/verbes.txt" --check
expect 2 "^verbtable: $dir/unreadable/verbes-extra.tsv: Is a directory\$" -- --lexicon "$dir/unreadable/verbes.txt" --english
expect 0 "^0	kafen	" -- --lexicon "$dir/unreadable/verbes.txt"
expect 2 '^verbtable: --english belongs to the table' -- --lexicon "$dir/ok.txt" --english kafen
# The second list beside verbes.txt: read on its own with its own side file, checked with the first.
mkdir "$dir/two"
cp "$dir/ok.txt" "$dir/two/verbes.txt"
printf 'of-kafen            --  HS T  abkaufen            racheter\n' >"$dir/two/verbes-mei.txt"
printf 'infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\nof-kafen\t\tto buy off\t\t\t\n' >"$dir/two/verbes-mei-extra.tsv"
expect 0 "^0	ofkafen	ofgekaaft	.*	to buy off\$" -- --lexicon "$dir/two/verbes-mei.txt" --english
expect 0 "^$dir/two/verbes-mei.txt: 1 entries, no problems found\$" -- --lexicon "$dir/two/verbes.txt" --check
expect 0 "^$dir/two/verbes.txt: 1 entries, no problems found\$" -- --lexicon "$dir/two/verbes.txt" --check
printf 'of-kafen            --  HS T  abkaufen            racheter\nkafen               --  H- T  kaufen              acheter\n' \
  >"$dir/two/verbes-mei.txt"
expect 1 "^$dir/two/verbes-mei.txt:2: 'kafen' is in verbes.txt too, on line 1\$" -- --lexicon "$dir/two/verbes.txt" --check
expect 1 "^$dir/two/verbes-mei.txt:2: no row for 'kafen' in the side file\$" -- --lexicon "$dir/two/verbes.txt" --check
printf 'of-kafen            X-  HS T  abkaufen            racheter\n' >"$dir/two/verbes-mei.txt"
expect 1 "^$dir/two/verbes-mei.txt:1: kind 'X'" -- --lexicon "$dir/two/verbes.txt" --check
rm "$dir/two/verbes-mei.txt" && mkdir "$dir/two/verbes-mei.txt"
expect 2 "^verbtable: $dir/two/verbes-mei.txt: Is a directory\$" -- --lexicon "$dir/two/verbes.txt" --check
# Another name than verbes.txt has no second list beside it.
cp "$dir/ok.txt" "$dir/two/other.txt"
expect 0 "^$dir/two/other.txt: 1 entries, no problems found\$" -- --lexicon "$dir/two/other.txt" --check
# Neither a Unicode line break nor a stray byte reaches the output bare.
printf 'ka\342\200\250fen\351             --  H- T  kaufen              acheter\n' >"$dir/breaks.txt"
[ "$("$tool" --lexicon "$dir/breaks.txt" | cut -f2)" = 'ka\xE2\x80\xA8fen\xE9' ] || { echo "FAIL: U+2028 or a stray byte"; fail=1; }
exit $fail
