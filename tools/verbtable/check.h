#pragma once
// Lint of a lexicon file for its maintainers: the reader itself validates nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct LexiconProblem {
  std::size_t line;  // physical line of the file, from 1
  std::string text;
};

struct LexiconCheck {
  std::size_t entries = 0;
  std::vector<LexiconProblem> problems;  // in line order
};

LexiconCheck CheckLexicon(std::string_view bytes);
