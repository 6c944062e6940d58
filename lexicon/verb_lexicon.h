#pragma once
// A lexicon file with the side file beside it, read as the program uses them, and what
// the learner is told about them.

#include <functional>
#include <string>
#include <string_view>

#include "lexicon/verb.h"
#include "lexicon/verb_extras.h"

struct VerbLexicon {
  TVerbs0 Verbs;  // each with the persons of its side-file row
  VerbExtras Extras;
};

// Reads the lexicon at path and its side file (VerbExtrasPathBeside). Each of these is
// handed to tell() once, in this order: a lexicon that is not UTF-8 (read all the same,
// as its bytes are), a side file that is there but cannot be read, or that is malformed
// (its faulty rows left out, or all of them after a wrong header). Only a lexicon that
// cannot be read throws, std::runtime_error as ReadLexiconFile.
VerbLexicon LoadVerbLexicon(const std::string& path, const std::function<void(const std::string&)>& tell);

// The second list of verbs, asked only when the learner wants more, beside the lexicon.
inline constexpr std::string_view kLexiconFileName = "verbes.txt";
inline constexpr std::string_view kSecondListFileName = "verbes-mei.txt";

// The second list in the folder of the lexicon at lexiconPath.
std::string SecondListPathBeside(const std::string& lexiconPath);

// The entries of first, then those of second whose infinitive first does not hold, with
// the extras of both, first's where both have a row: the lexicon that drawing and the
// lookup take while the second list is wanted.
VerbLexicon JoinedLexicons(const VerbLexicon& first, const VerbLexicon& second);

// The message for a side file whose first fault stands on line.
std::string MalformedSideFileMessage(const std::string& fileName, std::size_t line);
