#pragma once
// The conjugation lookup without its window: from the learner's answer, the lexicon
// and the -en setting to everything the conjugation window shows.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "lexicon/verb.h"

// The data cells of one grid, by number (1 singular, 2 plural) and person (1..3).
struct FormGrid {
  std::array<std::array<std::string, 3>, 2> cells;

  std::string& Cell(int number, int person) { return cells.at(number - 1).at(person - 1); }
  const std::string& Cell(int number, int person) const { return cells.at(number - 1).at(person - 1); }
};

struct VerbLookup {
  bool Runs = false;               // false for a short answer: nothing is shown
  std::string Heading;             // caption of stTitle
  std::vector<std::string> Notes;  // appended to the memo in this order
  FormGrid Perfekt;
  FormGrid Plusquamperfekt;
  TVerb0 WorkingEntry;  // the entry the grids were conjugated from
};

// Shorter answers, counted in bytes with "sech " included, are not looked up.
inline constexpr std::size_t kShortestLookedUpAnswer = 4;

// The answer as the input box returns it, "sech " included.
VerbLookup LookUpVerb(const std::string& answer, const TVerbs0& verbs, bool noEnEndings);
