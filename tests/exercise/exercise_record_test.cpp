/*
 * Scripts a few questions, has JudgeAnswer mark typed answers to them and adds the results to an
 * ExerciseRecord. The record keeps the wrong answers in the order they were added, with their
 * question numbers, and counts the asked and wrong ones for each tense until Clear empties both.
 */
#include "exercise/exercise_record.h"

#include <gtest/gtest.h>

#include "exercise/mistake_labels.h"
#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"
#include "tests/support/scripted_random.h"

namespace {

const TVerb0 kafen = ParseVerbLine(FixtureLine("kafen", "--  H- t", "kaufen", "acheter"));

// Perfekt and Plusquamperfekt stay at their defaults, which have to be on: an unticked tense is
// drawn again, and the scripts below hold a single tense draw.
QuestionSettings Every() {
  QuestionSettings settings;
  settings.AskParticiple = true;
  return settings;
}

// Draws for kafen: 0 the verb, then the tense (0 Partizip, 1 Perfekt, 2 Plusquamperfekt),
// the number, the person less one.
Question Draw(std::deque<int> draws) {
  ScriptedRandom random(std::move(draws));
  return *DrawQuestion({kafen}, Every(), random);
}

TEST(ExerciseRecord, KeepsTheMistakesInOrderAndCountsEachTense) {
  ExerciseRecord record;
  const Question first = Draw({0, 1, 0, 0});   // ech hu kaaft
  const Question second = Draw({0, 2, 1, 2});  // si hate kaaft
  const Question third = Draw({0, 0});         // kaaft
  record.Add(JudgeAnswer(1, first, "ech hu kaaft", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(2, second, "si haten kaaft", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(3, third, "gekaaft", {}, kExpectedFormOnly));
  record.Add(JudgeAnswer(4, first, "ech hunn kaaft", {}, kExpectedFormOnly));

  ASSERT_EQ(record.Mistakes().size(), 3u);
  EXPECT_EQ(record.Mistakes()[0].Number, 2);
  EXPECT_EQ(record.Mistakes()[0].Typed, "si haten kaaft");
  EXPECT_EQ(record.Mistakes()[0].Asked.ExpectedAnswer, "si hate kaaft");
  EXPECT_EQ(JoinedLabels(record.Mistakes()[0].Mistake), "n-Regel");
  EXPECT_EQ(record.Mistakes()[1].Number, 3);
  EXPECT_EQ(JoinedLabels(record.Mistakes()[1].Mistake), "Partizip: kaaft amplaz gekaaft");
  EXPECT_EQ(record.Mistakes()[2].Number, 4);
  for (const JudgedAnswer& mistake : record.Mistakes()) EXPECT_FALSE(mistake.Right);

  // The index is that of the tense draw. Answers 1 and 4 are both Perfekt and 4 is wrong, hence 2
  // asked and 1 wrong at index 1.
  const auto& counts = record.CountsByTense();
  EXPECT_EQ(counts[0].Asked, 1);
  EXPECT_EQ(counts[0].Wrong, 1);
  EXPECT_EQ(counts[1].Asked, 2);
  EXPECT_EQ(counts[1].Wrong, 1);
  EXPECT_EQ(counts[2].Asked, 1);
  EXPECT_EQ(counts[2].Wrong, 1);

  record.Clear();
  EXPECT_TRUE(record.Mistakes().empty());
  EXPECT_EQ(record.CountsByTense()[1].Asked, 0);
}

TEST(JudgeAnswer, TheOfficialPronounsAreRightAndUndiagnosed) {
  const TVerb0 waeschen = ParseVerbLine(FixtureLine("wäschen", "PA  H- I", "waschen", "laver", "gewäsch"));
  // Verb 0, Perfekt, plural, first person: "mir hunn äis gewäsch". Even with kExpectedFormOnly,
  // eis is right for äis.
  ScriptedRandom random({0, 1, 1, 0});
  const Question q = *DrawQuestion({waeschen}, {}, random);
  const JudgedAnswer answer = JudgeAnswer(1, q, "mir hunn eis gewäsch", {}, kExpectedFormOnly);
  EXPECT_TRUE(answer.Right);
  EXPECT_TRUE(answer.Mistake.Kinds.empty());
}

}  // namespace
