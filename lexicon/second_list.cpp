/*
 * Reads the second list on the first call of Load(), queues messages for the learner until they
 * are taken, and builds the joined lexicon only after a reading that succeeded.
 */
#include "second_list.h"

#include <stdexcept>
#include <utility>

SecondList::SecondList(const VerbLexicon& first, const std::string& firstPath)
    : first_(first), path_(SecondListPathBeside(firstPath)) {}

void SecondList::Load() {
  if (loaded_) return;
  // Set before the reading, so that a list that cannot be read is not tried again.
  loaded_ = true;
  try {
    second_ = LoadVerbLexicon(path_, [this](const std::string& text) { problems_.push_back(text); });
  } catch (const std::runtime_error&) {
    problems_.push_back(UnreadableSecondListMessage());
    return;
  }
  joined_ = JoinedLexicons(first_, second_);
}

std::vector<std::string> SecondList::TakeProblems() { return std::exchange(problems_, {}); }

std::string UnreadableSecondListMessage() {
  return "D'Datei \"" + std::string(kSecondListFileName) +
         "\" kann net gelies ginn. Et ginn dofir nëmmen d'Verben aus \"" + std::string(kLexiconFileName) + "\" gefrot.";
}
