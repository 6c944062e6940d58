#pragma once
// The names the store keeps the kinds of mistake under: fixed, whatever the labels
// shown to the learner become.

#include <optional>
#include <string>

#include "exercise/diagnosis.h"

std::string MistakeCode(MistakeKind kind);
// Empty for a name that is none of them.
std::optional<MistakeKind> MistakeOfCode(const std::string& code);
