#pragma once
// The infinitive as the learner sees it with a question.

#include <string>

// The first hyphen resolved with the n-rule, and "sech " in front of a pronominal
// verb (kind "P").
std::string DisplayInfinitive(const std::string& infinitive, const std::string& kind);
