#pragma once
// Every check mark of the exercise's settings, in the order of the menu "Astellungen":
// the flag it sets, the key the learner's store remembers it under, the object name of
// its menu item and the item's text. The window, the page, the store and their tests
// read this one table, so a new setting is one row more.

#include <string_view>

#include "exercise/exercise_settings.h"

struct SettingRow {
  bool ExerciseSettings::*Flag;
  const char* StoreKey;
  const char* MenuItem;
  const char* Text;
};

inline constexpr SettingRow kSettingRows[] = {
    {&ExerciseSettings::AskParticiple, "ask_participle", "mSettingsTensesPP", "Partizip"},
    {&ExerciseSettings::AskPerfekt, "ask_perfekt", "mSettingsTensesPC", "Perfekt"},
    {&ExerciseSettings::AskPlusquamperfekt, "ask_plusquamperfekt", "mSettingsTensesPQP", "Plusquamperfekt"},
    {&ExerciseSettings::OutOf100, "out_of_100", "mSettingsP100", "Punkten op 100"},
    {&ExerciseSettings::NoFrenchVerbs, "no_french_verbs", "mSettingsNoFrench", "Keng Verben op -éieren"},
    {&ExerciseSettings::HideInfinitive, "hide_infinitive", "mSettingsInfHide", "Infinitiv verstoppen"},
    {&ExerciseSettings::NoEnEndings, "no_en_endings", "mSettingsNoEN", "-en Endunge wegloossen"},
    {&ExerciseSettings::ExplainMistakes, "explain_mistakes", "mSettingsExplain", "Feeler erklären"},
    {&ExerciseSettings::EnglishGlosses, "english_glosses", "mSettingsEnglish", "Englesch Iwwersetzung"},
    {&ExerciseSettings::ForgiveBlanksAndCapitals, "forgive_blanks_and_capitals", "mSettingsForgive",
     "Espacen a Groussschreiwung net zielen"},
    {&ExerciseSettings::AnswerWithEnter, "answer_with_enter", "mSettingsEnterAnswers", "Mat Enter äntweren"},
    {&ExerciseSettings::MoreVerbs, "more_verbs", "mSettingsMoreVerbs", "Méi Verben"},
};

// The row of that store key, or null.
constexpr const SettingRow* SettingRowOf(std::string_view storeKey) {
  for (const SettingRow& row : kSettingRows)
    if (storeKey == row.StoreKey) return &row;
  return nullptr;
}

// The row of that menu item, or null.
constexpr const SettingRow* SettingRowOfItem(std::string_view menuItem) {
  for (const SettingRow& row : kSettingRows)
    if (menuItem == row.MenuItem) return &row;
  return nullptr;
}
