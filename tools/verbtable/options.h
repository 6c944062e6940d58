#pragma once
// Command line of verbtable.

#include <string>
#include <vector>

struct VerbtableOptions {
  std::string lexicon = "verbes.txt";
  bool noEnEndings = false;
  bool english = false;  // the table's rows end in the English gloss
  bool check = false;
  bool help = false;
  std::vector<std::string> verbs;
};

// Options come first; "--" ends them and every argument from the first verb on is a
// verb. Throws std::invalid_argument with a one-line reason on a bad command line.
VerbtableOptions ParseVerbtableOptions(const std::vector<std::string>& args);

extern const char* const kVerbtableUsage;
