#include "exercise/repetition.h"

#include <gtest/gtest.h>

#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"
#include "tests/support/scripted_random.h"

namespace {

const TVerb0 kafen = ParseVerbLine(FixtureLine("kafen", "--  H- t", "kaufen", "acheter"));
const TVerb0 halen = ParseVerbLine(FixtureLine("halen", "-A  H- N", "halten", "tenir"));
const TVerb0 studeieren = ParseVerbLine(FixtureLine("studéieren", "--  H- t", "studieren", "étudier"));
const TVerbs0 kVerbs = {kafen, halen, studeieren};

QuestionSettings Every() {
  QuestionSettings settings;
  settings.AskParticiple = true;
  return settings;
}

Question Draw(std::deque<int> draws, const QuestionSettings& settings = Every()) {
  ScriptedRandom random(std::move(draws));
  return *DrawQuestion(kVerbs, settings, random);
}

// Three mistakes: kafen Perfekt 1st singular, halen Partizip, studéieren Plusquamperfekt
// 3rd plural; one right answer between them.
ExerciseRecord ThreeMistakes() {
  ExerciseRecord record;
  record.Add(JudgeAnswer(1, Draw({0, 1, 0, 0}), "ech hunn kaaft", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(2, Draw({0, 2, 0, 1}), "du has kaaft", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(3, Draw({1, 0}), "gehal", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(4, Draw({2, 2, 1, 2}), "si haten studéiert", {}, kExpectedFormOnly));
  return record;
}

std::vector<std::string> Forms(const Repetition& repetition, int count, const QuestionSettings& settings,
                               ScriptedRandom& random) {
  std::vector<std::string> forms;
  for (int number = 1; number <= count; ++number)
    forms.push_back(repetition.Next(number, kVerbs, settings, random)->ExpectedAnswer);
  return forms;
}

TEST(Repetition, ShufflesTheMistakesWithOneDrawLessThanThereAre) {
  Repetition repetition;
  ScriptedRandom shuffle({2, 0});  // the third first, then the first of the two left
  repetition.Start(ThreeMistakes(), kVerbs, Every(), shuffle);
  EXPECT_EQ(shuffle.Bounds(), (std::vector<int>{3, 2}));
  EXPECT_TRUE(shuffle.AllUsed());
  EXPECT_EQ(repetition.ExerciseLength(), 5);

  // The three again without a draw, then two drawn as usual.
  ScriptedRandom random({0, 2, 1, 1, 1, 0});
  EXPECT_EQ(Forms(repetition, 5, Every(), random),
            (std::vector<std::string>{"si hate studéiert", "gehalen", "ech hu kaaft", "dir hat kaaft", "gehalen"}));
  EXPECT_TRUE(random.AllUsed());
}

TEST(Repetition, TheSettingsStillApply) {
  QuestionSettings noParticiple = Every();
  noParticiple.AskParticiple = false;
  noParticiple.NoEnEndings = true;
  Repetition repetition;
  ScriptedRandom shuffle({1});
  repetition.Start(ThreeMistakes(), kVerbs, noParticiple, shuffle);
  EXPECT_EQ(shuffle.Bounds(), std::vector<int>{2});

  // The participle is left out at the start; a verb excluded since is replaced by a
  // drawn question.
  QuestionSettings noFrench = noParticiple;
  noFrench.NoFrenchVerbs = true;
  ScriptedRandom random({0, 1, 1, 1});
  EXPECT_EQ(Forms(repetition, 2, noFrench, random), (std::vector<std::string>{"dir hutt kaaft", "ech hu kaaft"}));
  EXPECT_EQ(random.Bounds(), (std::vector<int>{3, 3, 2, 3}));

  // The forms are built for the -en setting of the moment.
  QuestionSettings noEn = Every();
  noEn.NoEnEndings = true;
  ScriptedRandom order({1, 0});  // halen, kafen, studéieren
  repetition.Start(ThreeMistakes(), kVerbs, noEn, order);
  ScriptedRandom none;
  EXPECT_EQ(Forms(repetition, 3, noEn, none), (std::vector<std::string>{"gehal", "ech hu kaaft", "si hate studéiert"}));
}

// The second list unticked: its verbs are no longer listed. Their mistakes are left out
// at the start, and a question planned before is replaced by a drawn one of the list.
TEST(Repetition, AVerbTheLexiconNoLongerListsIsNotAskedAgain) {
  const TVerbs0 withoutStudeieren = {kafen, halen};
  Repetition repetition;
  ScriptedRandom shuffle({0});
  repetition.Start(ThreeMistakes(), withoutStudeieren, Every(), shuffle);
  EXPECT_EQ(shuffle.Bounds(), std::vector<int>{2});

  ScriptedRandom order({2, 1});  // studéieren, kafen, halen
  repetition.Start(ThreeMistakes(), kVerbs, Every(), order);
  ScriptedRandom drawn({1, 0});  // in its place: halen's participle
  std::vector<std::string> forms;
  for (int number = 1; number <= 2; ++number)
    forms.push_back(repetition.Next(number, withoutStudeieren, Every(), drawn)->ExpectedAnswer);
  EXPECT_EQ(forms, (std::vector<std::string>{"gehalen", "ech hu kaaft"}));
  EXPECT_EQ(drawn.Bounds(), (std::vector<int>{2, 3}));
}

TEST(Repetition, FewMistakesOrNoneMakeAnExerciseOfFive) {
  ExerciseRecord one;
  one.Add(JudgeAnswer(1, Draw({1, 0}), "gehal", {}, kExpectedFormOnly));
  Repetition repetition;
  ScriptedRandom none;
  repetition.Start(one, kVerbs, Every(), none);
  EXPECT_TRUE(none.Bounds().empty());
  EXPECT_EQ(repetition.ExerciseLength(), 5);
  repetition.Start(ExerciseRecord{}, kVerbs, Every(), none);
  EXPECT_EQ(repetition.ExerciseLength(), 5);
  EXPECT_TRUE(none.Bounds().empty());

  // With nothing to ask, nothing is drawn.
  QuestionSettings noTense = Every();
  noTense.AskParticiple = noTense.AskPerfekt = noTense.AskPlusquamperfekt = false;
  EXPECT_FALSE(repetition.Next(1, kVerbs, noTense, none).has_value());
  EXPECT_FALSE(repetition.Next(1, {}, Every(), none).has_value());
  EXPECT_TRUE(none.Bounds().empty());
}

TEST(Repetition, ManyMistakesMakeALongerExercise) {
  ExerciseRecord record;
  for (int i = 1; i <= 7; ++i) record.Add(JudgeAnswer(i, Draw({1, 0}), "falsch", {}, kExpectedFormOnly));
  Repetition repetition;
  ScriptedRandom shuffle({0, 0, 0, 0, 0, 0});
  repetition.Start(record, kVerbs, Every(), shuffle);
  EXPECT_EQ(shuffle.Bounds(), (std::vector<int>{7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(repetition.ExerciseLength(), 7);
  repetition.Clear();
  EXPECT_EQ(repetition.ExerciseLength(), 5);
}

}  // namespace
