#pragma once
// The number of questions the learner types into the input box.

#include <optional>
#include <string>

// Optionally signed decimal digits, after optional leading blanks, within 32 bits.
// Anything else throws std::invalid_argument "\"text\" is an invalid integer".
int ParseInt32(const std::string& text);

// Empty for an empty entry (nothing changes); else the number, at least 5.
std::optional<int> QuestionSettingFromInput(const std::string& typed);
