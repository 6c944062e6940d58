#pragma once
// One form the learner has answered, as the store keeps it: enough to ask it again,
// and its schedule.

#include <string>

#include "progress/fsrs.h"

struct StoredItem {
  std::string Infinitive;  // the lexicon's, as written: "un-sträichen"
  std::string Tense;       // a name of the Tenses table
  std::string Person;      // the text in the question's parentheses; empty for the participle
  std::string Number;
  int PersonIndex = 0;
  std::string Gender;
  FsrsCard Card;
};

// The text inside the parentheses of a question's description: "3. Pers. singulier, f"
// of "Perfekt (3. Pers. singulier, f)"; empty when there are none.
std::string PersonOf(const std::string& description);
