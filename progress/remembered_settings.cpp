#include "remembered_settings.h"

#include <stdexcept>

#include "exercise/question_setting.h"
#include "exercise/repetition.h"

namespace {

// Each key names a check mark or, with flag left null, the number of questions.
struct SettingKey {
  const char* Key;
  bool ExerciseSettings::*Flag;
};

const SettingKey kSettingKeys[] = {
    {"ask_participle", &ExerciseSettings::AskParticiple},
    {"ask_perfekt", &ExerciseSettings::AskPerfekt},
    {"ask_plusquamperfekt", &ExerciseSettings::AskPlusquamperfekt},
    {"out_of_100", &ExerciseSettings::OutOf100},
    {"no_french_verbs", &ExerciseSettings::NoFrenchVerbs},
    {"hide_infinitive", &ExerciseSettings::HideInfinitive},
    {"no_en_endings", &ExerciseSettings::NoEnEndings},
    {"explain_mistakes", &ExerciseSettings::ExplainMistakes},
    {"english_glosses", &ExerciseSettings::EnglishGlosses},
    {"forgive_blanks_and_capitals", &ExerciseSettings::ForgiveBlanksAndCapitals},
    {"answer_with_enter", &ExerciseSettings::AnswerWithEnter},
    {"questions", nullptr},
};

const char* Flag(bool ticked) { return ticked ? "1" : "0"; }

// A stored check mark, or empty for a value that is none.
std::optional<bool> FlagOf(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

std::optional<int> QuestionsOf(const std::string& text) {
  try {
    const int questions = ParseInt32(text);
    if (questions >= kLeastExerciseLength) return questions;
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

}  // namespace

std::map<std::string, std::string> SettingsToRemember(const ExerciseSettings& settings, bool keepProgress) {
  std::map<std::string, std::string> stored;
  for (const SettingKey& row : kSettingKeys)
    stored[row.Key] = row.Flag ? Flag(settings.*row.Flag) : std::to_string(settings.QuestionSetting);
  stored[kKeepProgressKey] = Flag(keepProgress);
  return stored;
}

RememberedSettings RememberedFrom(const std::map<std::string, std::string>& stored, const ExerciseSettings& defaults) {
  RememberedSettings remembered{defaults, false};
  for (const SettingKey& row : kSettingKeys) {
    const auto found = stored.find(row.Key);
    if (found == stored.end()) continue;
    if (!row.Flag) {
      if (const std::optional<int> questions = QuestionsOf(found->second))
        remembered.Settings.QuestionSetting = *questions;
    } else if (const std::optional<bool> ticked = FlagOf(found->second)) {
      remembered.Settings.*row.Flag = *ticked;
    }
  }
  if (const auto found = stored.find(kKeepProgressKey); found != stored.end())
    remembered.KeepProgress = FlagOf(found->second).value_or(false);
  return remembered;
}
