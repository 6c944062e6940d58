#pragma once
// The second list of verbs, which the drill asks and the lookup lists only while the
// learner wants more verbs: read at most once, when the start has shown its window or
// when it is first wanted, and joined to the first list.

#include <optional>
#include <string>
#include <vector>

#include "lexicon/verb_lexicon.h"

class SecondList {
 public:
  // The list SecondListPathBeside(firstPath), to be joined to first, which is lent.
  SecondList(const VerbLexicon& first, const std::string& firstPath);
  SecondList(const SecondList&) = delete;
  SecondList& operator=(const SecondList&) = delete;

  // Reads the list and its side file the first time; later calls do nothing. A list
  // that cannot be read leaves the first list alone. What is wrong with them waits for
  // TakeProblems().
  void Load();
  bool IsLoaded() const { return loaded_; }
  // The first list with the second's entries (JoinedLexicons); null until the second
  // has been read, and for good when it cannot be.
  const VerbLexicon* Joined() const { return joined_ ? &*joined_ : nullptr; }
  // The second list alone; empty until it has been read.
  const VerbLexicon& Second() const { return second_; }
  // The messages for the learner about what Load() found, each handed out once.
  std::vector<std::string> TakeProblems();

 private:
  const VerbLexicon& first_;
  std::string path_;
  bool loaded_ = false;
  VerbLexicon second_;
  std::optional<VerbLexicon> joined_;
  std::vector<std::string> problems_;
};

// The message for a second list that cannot be read. The system's reason is left out:
// it is in English, and the learner can do nothing with it but report it.
std::string UnreadableSecondListMessage();
