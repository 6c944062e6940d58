/*
 * Checks how an ExerciseSettings turns into the text keys and values a store keeps, and back.
 * SettingsToRemember writes the map and RememberedFrom reads it over a set of defaults, so the
 * first test goes round both and the second gives the reader maps written by hand. No database is
 * opened: the maps pass from one function to the other in memory.
 */
#include "progress/remembered_settings.h"

#include <gtest/gtest.h>

#include "exercise/setting_table.h"

namespace {

// QuestionSetting is 7 where the reader's defaults say 20, and AskPerfekt is off where it starts
// on, so a reader that merely returned its defaults would be caught.
ExerciseSettings Unusual() {
  ExerciseSettings settings;
  settings.AskParticiple = true;
  settings.AskPerfekt = false;
  settings.OutOf100 = true;
  settings.NoEnEndings = true;
  settings.EnglishGlosses = true;
  settings.AnswerWithEnter = true;
  settings.QuestionSetting = 7;
  return settings;
}

// Equal means written alike: a field that SettingsToRemember leaves out is not compared. The tick
// is false on both sides, so it does not count.
bool operator==(const ExerciseSettings& a, const ExerciseSettings& b) {
  return SettingsToRemember(a, false) == SettingsToRemember(b, false);
}

TEST(RememberedSettings, EverySettingComesBackAsItWasWritten) {
  ExerciseSettings defaults;
  defaults.QuestionSetting = 20;
  for (const bool keep : {true, false}) {
    const RememberedSettings back = RememberedFrom(SettingsToRemember(Unusual(), keep), defaults);
    EXPECT_TRUE(back.Settings == Unusual());
    EXPECT_EQ(back.KeepProgress, keep);
  }
  // Every check mark has a key of its own: flipping one changes one value.
  const ExerciseSettings base;
  for (const SettingRow& row : kSettingRows) {
    SCOPED_TRACE(row.StoreKey);
    bool ExerciseSettings::*flag = row.Flag;
    ExerciseSettings flipped = base;
    flipped.*flag = !(base.*flag);
    const auto a = SettingsToRemember(base, true);
    const auto b = SettingsToRemember(flipped, true);
    int differing = 0;
    // at() throws on a key that b lacks, so this also fails when flipping a mark drops a key.
    for (const auto& [key, value] : a) differing += b.at(key) != value;
    EXPECT_EQ(differing, 1);
    EXPECT_NE(a.at(row.StoreKey), b.at(row.StoreKey));
    // The defaults hold the unflipped mark, so a key the reader ignores shows up here.
    EXPECT_EQ(RememberedFrom(b, base).Settings.*flag, flipped.*flag);
  }
}

TEST(RememberedSettings, WhatAStoreMayHoldIsReadSafely) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    int questions;
    bool participle;
    bool keep;
  };
  // A refused number gives the default, not the nearest one allowed: "4" becomes 20, not 5, and
  // "12x" is not read as 12.
  const Case cases[] = {
      {"nothing stored", {}, 20, false, false},
      {"a number of questions", {{"questions", "12"}}, 12, false, false},
      {"the least", {{"questions", "5"}}, 5, false, false},
      {"below the least", {{"questions", "4"}}, 20, false, false},
      {"negative", {{"questions", "-30"}}, 20, false, false},
      {"not a number", {{"questions", "zwielef"}}, 20, false, false},
      {"a number and more", {{"questions", "12x"}}, 20, false, false},
      {"beyond 32 bits", {{"questions", "99999999999"}}, 20, false, false},
      {"empty", {{"questions", ""}}, 20, false, false},
      {"a check mark", {{"ask_participle", "1"}}, 20, true, false},
      {"a check mark that is no mark", {{"ask_participle", "yes"}}, 20, false, false},
      {"a mark with a blank", {{"ask_participle", "1 "}}, 20, false, false},
      {"the tick", {{"keep_progress", "1"}}, 20, false, true},
      {"the tick off", {{"keep_progress", "0"}}, 20, false, false},
      {"a tick that is no tick", {{"keep_progress", "true"}}, 20, false, false},
      {"unknown keys", {{"window", "1"}, {"Questions", "9"}, {"questions ", "9"}}, 20, false, false},
  };
  ExerciseSettings defaults;
  defaults.QuestionSetting = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RememberedSettings back = RememberedFrom(c.stored, defaults);
    EXPECT_EQ(back.Settings.QuestionSetting, c.questions);
    EXPECT_EQ(back.Settings.AskParticiple, c.participle);
    EXPECT_EQ(back.KeepProgress, c.keep);
    // No case stores this mark, so it has to keep its default whatever else the map holds.
    EXPECT_TRUE(back.Settings.AskPerfekt);
  }
}

}  // namespace
