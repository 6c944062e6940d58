#pragma once
// Table mode: every entry with its participle and all compound forms.

#include <ostream>

#include "lexicon/verb.h"

// One line per entry: index, shown infinitive, participle, the eight Perfekt forms
// and the eight Plusquamperfekt forms, each escaped (EscapedField), joined by tabs.
// Stops at the first entry after a failed write.
void WriteConjugationTable(const TVerbs0& verbs, bool noEnEndings, std::ostream& out);
