#pragma once
// The trainer's answers as the page's JavaScript takes them: plain objects, arrays and
// strings, named by the controls of the quiz window they fill.

#include <emscripten/val.h>
#include <string>
#include <vector>

#include "exercise/exercise_record.h"
#include "exercise/exercise_settings.h"
#include "lookup/verb_lookup.h"
#include "progress/progress_store.h"
#include "trainer/trainer.h"

emscripten::val TextArray(const std::vector<std::string>& texts);
// The lists whose entries name the verbs of the progress figures, the first first.
using NamingLists = std::vector<const TVerbs0*>;

emscripten::val UpdateObject(const TrainerUpdate& update, const NamingLists& lists);
// The check marks by their store keys, and the number of questions.
emscripten::val SettingsObject(const ExerciseSettings& settings);
emscripten::val ProgressStateObject(const ProgressState& state);
// The review of the mistakes: what the window "Feeler nokucken" shows.
emscripten::val RecordObject(const ExerciseRecord& record);
// The progress window's figures, its days named as the window names them.
emscripten::val SummaryObject(const ProgressSummary& summary, const NamingLists& lists);
// What the conjugation window shows.
emscripten::val LookupObject(const VerbLookup& lookup);
// The rows of the settings' table, in the menu's order.
emscripten::val SettingRowsObject();
