/*
 * Turns settings into the texts the store holds, and back. Both directions walk kSettingRows, so a
 * check mark added to that table is saved and read without a change here. Reading starts from the
 * defaults and replaces a value only when the stored text can be understood.
 */
#include "remembered_settings.h"

#include <stdexcept>

#include "exercise/question_setting.h"
#include "exercise/repetition.h"
#include "exercise/setting_table.h"

namespace {

const char* Flag(bool ticked) { return ticked ? "1" : "0"; }

// A stored check mark, or empty for a value that is none.
std::optional<bool> FlagOf(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

// Text that is no number and a number that is too small end alike, in an empty result. Only
// std::invalid_argument is caught here; other exceptions reach the caller.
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
  for (const SettingRow& row : kSettingRows) stored[row.StoreKey] = Flag(settings.*row.Flag);
  stored[kQuestionsKey] = std::to_string(settings.QuestionSetting);
  stored[kKeepProgressKey] = Flag(keepProgress);
  return stored;
}

RememberedSettings RememberedFrom(const std::map<std::string, std::string>& stored, const ExerciseSettings& defaults) {
  RememberedSettings remembered{defaults, false};
  for (const SettingRow& row : kSettingRows)
    if (const auto found = stored.find(row.StoreKey); found != stored.end())
      if (const std::optional<bool> ticked = FlagOf(found->second)) remembered.Settings.*row.Flag = *ticked;
  if (const auto found = stored.find(kQuestionsKey); found != stored.end())
    if (const std::optional<int> questions = QuestionsOf(found->second))
      remembered.Settings.QuestionSetting = *questions;
  // Unlike the other settings this tick has no default to fall back on: a missing key or
  // unreadable text means false.
  if (const auto found = stored.find(kKeepProgressKey); found != stored.end())
    remembered.KeepProgress = FlagOf(found->second).value_or(false);
  return remembered;
}
