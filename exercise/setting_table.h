#pragma once
// Every check mark of the exercise's settings, in the order of the menu "Astellungen":
// the flag it sets, the key the learner's store remembers it under and the object name
// of its menu item. The window, the store and their tests read this one table, so a new
// setting is one row more.

#include <string_view>

#include "exercise/exercise_settings.h"

struct SettingRow {
  bool ExerciseSettings::*Flag;
  const char* StoreKey;
  const char* MenuItem;
};

inline constexpr SettingRow kSettingRows[] = {
    {&ExerciseSettings::AskParticiple, "ask_participle", "mSettingsTensesPP"},
    {&ExerciseSettings::AskPerfekt, "ask_perfekt", "mSettingsTensesPC"},
    {&ExerciseSettings::AskPlusquamperfekt, "ask_plusquamperfekt", "mSettingsTensesPQP"},
    {&ExerciseSettings::OutOf100, "out_of_100", "mSettingsP100"},
    {&ExerciseSettings::NoFrenchVerbs, "no_french_verbs", "mSettingsNoFrench"},
    {&ExerciseSettings::HideInfinitive, "hide_infinitive", "mSettingsInfHide"},
    {&ExerciseSettings::NoEnEndings, "no_en_endings", "mSettingsNoEN"},
    {&ExerciseSettings::ExplainMistakes, "explain_mistakes", "mSettingsExplain"},
    {&ExerciseSettings::EnglishGlosses, "english_glosses", "mSettingsEnglish"},
    {&ExerciseSettings::ForgiveBlanksAndCapitals, "forgive_blanks_and_capitals", "mSettingsForgive"},
    {&ExerciseSettings::AnswerWithEnter, "answer_with_enter", "mSettingsEnterAnswers"},
};

// The row of that store key, or null.
constexpr const SettingRow* SettingRowOf(std::string_view storeKey) {
  for (const SettingRow& row : kSettingRows)
    if (storeKey == row.StoreKey) return &row;
  return nullptr;
}
