#!/usr/bin/env bash
# The participle that verbtable prints for each entry is one that the dictionary gives,
# as recorded in the table of sources (one row per entry, in file order).
set -u
tool=$1 lexicon=$2 sources=$3
table=$("$tool" --lexicon "$lexicon") || { echo "FAIL: verbtable exited with $?"; exit 1; }
rows=$(tail -n +2 "$sources")
if [ "$(wc -l <<<"$table")" != "$(wc -l <<<"$rows")" ]; then
  echo "FAIL: $(wc -l <<<"$table") entries but $(wc -l <<<"$rows") rows of sources"; exit 1
fi
# A table line has 19 fields; the source row follows: infinitive, lemma, participle,
# other forms (blank-separated), auxiliary, where it was checked.
paste <(printf '%s\n' "$table") <(printf '%s\n' "$rows") | awk -F'\t' '
  NF != 25 { print "FAIL: line " NR " has " NF " fields"; bad = 1; next }
  {
    n = split($23, forms, " "); forms[++n] = $22; found = 0
    for (i = 1; i <= n; i++) if (forms[i] == $3) found = 1
    if (!found) { print "FAIL: entry " $1 " (" $20 ") builds " $3 ", dictionary: " $22 " " $23; bad = 1 }
  }
  END { exit bad }'
