#pragma once
// Whether the learner's answer is the expected form.

#include <string_view>

// Byte for byte: no trimming, no folding of case, no normalisation of accents. The one
// allowance is the official spelling of two pronouns, which the forms write as the
// trainer always has: the whole word "eis" where "äis" is expected, and "et" for "ët".
bool IsRightAnswer(std::string_view typed, std::string_view expected);

// True when the typed word is the official spelling of the expected pronoun: "eis" for
// "äis", "et" for "ët".
bool IsOfficialSpelling(std::string_view typed, std::string_view expected);
