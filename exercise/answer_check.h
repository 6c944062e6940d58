#pragma once
// Whether the learner's answer is the expected form.

#include <string>

// Byte for byte: no trimming, no folding of case, no normalisation of accents.
bool IsRightAnswer(const std::string& typed, const std::string& expected);
