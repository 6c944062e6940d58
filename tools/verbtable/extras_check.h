#pragma once
// Lint of the side file verbes-extra.tsv against the lexicon it lies beside.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

enum class ProblemFile { Lexicon, SideFile };

struct ExtrasProblem {
  ProblemFile file;  // whose line is meant
  std::size_t line;  // physical line, from 1
  std::string text;
};

// Hands over, in this order, an earlier release's header, each fault of the side file's
// format (ReadVerbExtras), each row that names no entry of the lexicon, stands out of the
// lexicon's order, gives a participle the program builds itself (with the optional -en
// or without), the entry's own auxiliary as the other one, persons to an impersonal
// entry, an optional reflexive of another case than a pronominal entry's own, or one to
// an impersonal entry or to one of sinn alone, then each entry of the lexicon that has
// no row. Returns the number of rows read.
std::size_t CheckVerbExtras(std::string_view lexiconBytes, std::string_view sideBytes,
                            const std::function<void(const ExtrasProblem&)>& report);
