#!/usr/bin/env bash
# The participle and the auxiliary that verbtable prints for each entry are the ones the
# dictionary entry gives, as recorded in the table of sources (one row per entry, in file
# order, after the rows of the lists before it: SKIP rows), with the optional -en kept
# and with it dropped.
set -u
tool=$1 lexicon=$2 sources=$3 skip=${4:-0}
status=0
for mode in "" --no-en; do
  table=$("$tool" --lexicon "$lexicon" $mode) || { echo "FAIL: verbtable $mode exited with $?"; exit 1; }
  rows=$(tail -n +$((2 + skip)) "$sources" | head -n "$(wc -l <<<"$table")")
  if [ "$(wc -l <<<"$table")" != "$(wc -l <<<"$rows")" ]; then
    echo "FAIL: $(wc -l <<<"$table") entries but $(wc -l <<<"$rows") rows of sources"; exit 1
  fi
  # A table line has 19 fields (index, infinitive, participle, then the first person
  # singular Perfekt "ech hunn ..."); the source row follows with 10: infinitive, lemma,
  # entry id, file, offset, participle, other forms (blank-separated), auxiliary, sense, note.
  paste <(printf '%s\n' "$table") <(printf '%s\n' "$rows") | awk -F'\t' -v mode="${mode:-with -en}" '
    NF != 29 { print "FAIL: line " NR " has " NF " fields"; bad = 1; next }
    {
      n = split($26, forms, " "); forms[++n] = $25; found = 0
      for (i = 1; i <= n; i++) if (forms[i] == $3) found = 1
      if (!found) { print "FAIL (" mode "): entry " $1 " (" $20 ") builds " $3 ", dictionary " $22 ": " $25 " " $26; bad = 1 }
      split($4, words, " "); aux = (words[2] == "hunn" || words[2] == "hu") ? "hunn" : "sinn"
      if ($27 != "" && aux != $27) { print "FAIL: entry " $1 " (" $20 ") takes " aux ", dictionary " $22 ": " $27; bad = 1 }
    }
    END { exit bad }' || status=1
done
exit $status
