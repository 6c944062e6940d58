#pragma once
// The settings the store remembers for the next start, each under a key of its own, and
// the learner's tick that keeps them, under the keys of the settings' table.

#include <map>
#include <string>

#include "exercise/exercise_settings.h"

// The number of questions, in decimal.
inline constexpr const char* kQuestionsKey = "questions";
// The tick of "Fortschrëtt späicheren": "1" while progress is kept, "0" once unticked.
inline constexpr const char* kKeepProgressKey = "keep_progress";

struct RememberedSettings {
  ExerciseSettings Settings;
  bool KeepProgress = false;
};

// Every setting as text: "1" or "0" for a check mark, the number of questions in decimal.
std::map<std::string, std::string> SettingsToRemember(const ExerciseSettings& settings, bool keepProgress);

// The stored settings over defaults. Whatever a store may hold is read safely: unknown
// keys, check marks other than "0" and "1" and a number of questions that is not a
// number of at least 5 are passed over, keeping the default.
RememberedSettings RememberedFrom(const std::map<std::string, std::string>& stored, const ExerciseSettings& defaults);
