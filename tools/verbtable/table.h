#pragma once
// Table mode: every entry with its participle and all compound forms.

#include <ostream>

#include "lexicon/verb.h"
#include "lexicon/verb_extras.h"

// The number, person and gender of the eight forms of each tense, in table order.
struct FormSlot {
  const char* number;
  int person;
  const char* gender;
};
inline constexpr FormSlot kFormSlots[] = {
    {"singulier", 1, ""},  {"singulier", 2, ""}, {"singulier", 3, "m"}, {"singulier", 3, "f"},
    {"singulier", 3, "n"}, {"pluriel", 1, ""},   {"pluriel", 2, ""},    {"pluriel", 3, ""},
};

// One line per entry: index, shown infinitive, participle, the eight Perfekt forms
// and the eight Plusquamperfekt forms, and with english the entry's English gloss
// (empty without one), each escaped (EscapedField), joined by tabs. Stops at the first
// entry after a failed write.
void WriteConjugationTable(const TVerbs0& verbs, bool noEnEndings, std::ostream& out,
                           const VerbExtras* english = nullptr);
