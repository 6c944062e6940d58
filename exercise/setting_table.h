#pragma once
// Every check mark of the exercise's settings, in the order of the menu "Astellungen":
// the flag it sets, the key the learner's store remembers it under, the object name of
// its menu item, the item's text and tooltip, and the sub-menu it sits in. The window,
// the page, the store and their tests read this one table, so a new setting is one row
// more.

#include <string_view>

#include "exercise/exercise_settings.h"

struct SettingRow {
  bool ExerciseSettings::*Flag;
  const char* StoreKey;
  const char* MenuItem;
  const char* Text;
  const char* ToolTip;  // "" for none
  const char* Submenu;  // of "Astellungen", "" for the menu itself
};

inline constexpr const char* kTensesSubmenu = "Zäitenauswiel";

inline constexpr SettingRow kSettingRows[] = {
    {&ExerciseSettings::AskParticiple, "ask_participle", "mSettingsTensesPP", "Partizip", "", kTensesSubmenu},
    {&ExerciseSettings::AskPerfekt, "ask_perfekt", "mSettingsTensesPC", "Perfekt", "", kTensesSubmenu},
    {&ExerciseSettings::AskPlusquamperfekt, "ask_plusquamperfekt", "mSettingsTensesPQP", "Plusquamperfekt", "",
     kTensesSubmenu},
    {&ExerciseSettings::OutOf100, "out_of_100", "mSettingsP100", "Punkten op 100", "", ""},
    {&ExerciseSettings::NoFrenchVerbs, "no_french_verbs", "mSettingsNoFrench", "Keng Verben op -éieren", "", ""},
    {&ExerciseSettings::HideInfinitive, "hide_infinitive", "mSettingsInfHide", "Infinitiv verstoppen", "", ""},
    {&ExerciseSettings::NoEnEndings, "no_en_endings", "mSettingsNoEN", "-en Endunge wegloossen", "", ""},
    {&ExerciseSettings::ExplainMistakes, "explain_mistakes", "mSettingsExplain", "Feeler erklären",
     "Bei enger falscher Äntwert och soen, wéi eng Zort Feeler et war.", ""},
    {&ExerciseSettings::EnglishGlosses, "english_glosses", "mSettingsEnglish", "Englesch Iwwersetzung",
     "Déi englesch Iwwersetzung amplaz vun der franséischer weisen.", ""},
    {&ExerciseSettings::ForgiveBlanksAndCapitals, "forgive_blanks_and_capitals", "mSettingsForgive",
     "Espacen a Groussschreiwung net zielen",
     "Eng Äntwert ass och richteg mat Espacen virdrun, duerno oder duebel, a mat engem grousse Buschtaf um Ufank.", ""},
    {&ExerciseSettings::AnswerWithEnter, "answer_with_enter", "mSettingsEnterAnswers", "Mat Enter äntweren",
     "Mat Enter d'Äntwert ofginn an déi nächst Fro stellen.", ""},
    {&ExerciseSettings::MoreVerbs, "more_verbs", "mSettingsMoreVerbs", "Méi Verben",
     "Och d'Verben aus enger zweeter Lëscht froen a konjugéieren.", ""},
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
