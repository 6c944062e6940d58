#pragma once
// The names the store keeps the kinds of mistake under: fixed, whatever the labels
// shown to the learner become.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/diagnosis.h"

std::string MistakeCode(MistakeKind kind);
// Empty for a name that is none of them.
std::optional<MistakeKind> MistakeOfCode(std::string_view code);

// The codes of the diagnosis's kinds, in its order, each followed by a blank but the
// last: "pronoun auxiliary"; empty without mistakes.
std::string MistakeCodes(const Diagnosis& diagnosis);
// The kinds named in such a text, each once, in their order; names that are none of them
// are passed over.
std::vector<MistakeKind> MistakesOfCodes(std::string_view codes);
