#pragma once
// One form the learner has answered, as the store keeps it: enough to ask it again,
// and its schedule.

#include <string>

#include "progress/fsrs.h"

struct StoredItem {
  std::string Infinitive;  // the lexicon's, as written: "un-sträichen"
  std::string Tense;       // a name of the Tenses table; empty for a stored code that is none
  std::string Person;      // the code the store keeps the person under (form_codes.h): "3sf"
  // What the code stands for, as in a question; PersonIndex -1 for a code that is none.
  std::string Number;
  int PersonIndex = 0;
  std::string Gender;
  FsrsCard Card;
};
