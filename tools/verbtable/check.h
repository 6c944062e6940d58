#pragma once
// Lint of a lexicon file for its maintainers: the reader itself validates nothing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct LexiconProblem {
  std::size_t line;  // physical line of the file, from 1
  std::string text;
};

// Hands each problem over as it is found, in line order, so that none is kept: a
// hostile file can have a problem in every column. Returns the number of entries.
std::size_t CheckLexicon(std::string_view bytes, const std::function<void(const LexiconProblem&)>& report);
