#pragma once
// Lint of the second list against the first: the program joins them, so no infinitive
// may stand in both, and no entry of the second may take a typed text from the first.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "check.h"

// Hands over, in line order, each entry of second whose infinitive first holds too, or
// that a typed text finds in place of an entry of first (the lookup takes the last);
// firstName names the first list in the problem.
void CheckListsApart(std::string_view first, std::string_view second, const std::string& firstName,
                     const std::function<void(const LexiconProblem&)>& report);
