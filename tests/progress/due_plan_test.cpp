#include "progress/due_plan.h"

#include <gtest/gtest.h>

#include "progress/form_codes.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/scripted_random.h"

namespace {

constexpr std::int64_t kNow = 1710504000000;  // 2024-03-15 12:00 UTC
constexpr std::int64_t kDay = kMillisecondsPerDay;

const TVerbs0 kVerbs = {kKafen, kGoen, kUnstraichen, kAmeseieren, kHalen, kReenen};

// A form last answered `days` ago with that stability; due since yesterday unless said.
StoredItem Item(const Question& q, double stability, double days, std::int64_t due = kNow - kDay) {
  StoredItem item{q.Verb.Infinitive, q.Tense, PersonCode(q.Number, q.Person, q.Gender), q.Number, q.Person,
                  q.Gender,          {}};
  item.Card.State = CardState::Review;
  item.Card.Stability = stability;
  item.Card.Difficulty = 5;
  item.Card.LastReview = kNow - static_cast<std::int64_t>(days * kDay);
  item.Card.Due = due;
  item.Card.Reps = 3;
  return item;
}

std::vector<std::string> Forms(const DuePlan& plan) {
  std::vector<std::string> forms;
  for (const Question& q : plan.Questions) forms.push_back(q.ExpectedAnswer);
  return forms;
}

const Question kKafen1 = Form(kKafen, "Perfekt", "singulier", 1);        // ech hu kaaft
const Question kKafen2 = Form(kKafen, "Perfekt", "singulier", 2);        // du hues kaaft
const Question kKafen3 = Form(kKafen, "Plusquamperfekt", "pluriel", 1);  // mir hate kaaft
const Question kGoenPP = Form(kGoen, "Partizip");                        // gaangen
const Question kHalenPP = Form(kHalen, "Partizip");                      // gehalen

TEST(DuePlan, AsksTheDueFormsLeastLikelyRememberedFirstWithoutADraw) {
  const ScopedTimeZone luxembourg("Europe/Luxembourg");
  const std::vector<StoredItem> items = {
      Item(kGoenPP, 2, 3),                // 1.5 stabilities ago
      Item(kHalenPP, 50, 60),             // 1.2
      Item(kKafen1, 10, 20),              // 2
      Item(kKafen3, 1, 30, kNow + kDay),  // long forgotten, but not yet due
      Item(kKafen2, 10, 20, kNow),        // due this very moment; as likely as kafen1, due later
  };
  ScriptedRandom none;
  const DuePlan plan = PlanDueExercise(items, kVerbs, EveryTense(), 4, kNow, std::nullopt, none);
  EXPECT_EQ(Forms(plan), (std::vector<std::string>{"ech hu kaaft", "gaangen", "du hues kaaft", "gehalen"}));
  EXPECT_EQ(plan.Due, 4);
  EXPECT_TRUE(none.Bounds().empty());
  EXPECT_EQ(plan.Questions[0].Description, "Perfekt (1. Pers. singulier)");
  EXPECT_EQ(plan.Questions[0].German, "kaufen");
}

// Due today is due before the learner's day ends at 4:00 local time: at 9:00 the forms
// due at 9:13 and in the night are asked, before any new question.
TEST(DuePlan, AsksTheFormsDueBeforeTheLearnersDayEndsFirst) {
  const ScopedTimeZone luxembourg("Europe/Luxembourg");
  constexpr std::int64_t kMorning = 1710489600000;  // 2024-03-15 09:00 CET
  constexpr std::int64_t kDayEnds = 1710558000000;  // 2024-03-16 04:00 CET
  const std::vector<StoredItem> items = {
      Item(kKafen1, 1, 1, kMorning + 13 * 60000),  // 09:13
      Item(kHalenPP, 1, 1, kDayEnds - 1),          // 03:59 in the night
      Item(kGoenPP, 1, 1, kDayEnds),               // tomorrow's
      Item(kKafen3, 1, 1, kMorning - kDay),        // overdue since yesterday
  };
  ScriptedRandom random({1, 0});  // the new question: goen's participle
  const DuePlan plan = PlanDueExercise(items, kVerbs, EveryTense(), 4, kMorning, std::nullopt, random);
  EXPECT_EQ(Forms(plan), (std::vector<std::string>{"mir hate kaaft", "gehalen", "ech hu kaaft", "gaangen"}));
  EXPECT_EQ(plan.Due, 3);
  EXPECT_TRUE(random.AllUsed());
}

TEST(DuePlan, NeverAsksTwoFormsOfOneVerbOneAfterTheOther) {
  const std::vector<StoredItem> items = {Item(kKafen1, 1, 10), Item(kKafen2, 1, 9), Item(kGoenPP, 1, 8),
                                         Item(kKafen3, 1, 7), Item(kHalenPP, 1, 6)};
  ScriptedRandom none;
  EXPECT_EQ(Forms(PlanDueExercise(items, kVerbs, EveryTense(), 5, kNow, std::nullopt, none)),
            (std::vector<std::string>{"ech hu kaaft", "gaangen", "du hues kaaft", "gehalen", "mir hate kaaft"}));

  // Forms of one verb alone: the second waits for another exercise, and a new question
  // drawn of the same verb is drawn again.
  ScriptedRandom random({0, 0, 1, 0});  // kafen's participle, then goen's
  EXPECT_EQ(Forms(PlanDueExercise({Item(kKafen1, 1, 10), Item(kKafen2, 1, 9)}, kVerbs, EveryTense(), 2, kNow,
                                  std::nullopt, random)),
            (std::vector<std::string>{"ech hu kaaft", "gaangen"}));
  EXPECT_EQ(random.Bounds(), (std::vector<int>{6, 3, 6, 3}));
}

TEST(DuePlan, LeavesOutFormsTheSettingsOrTheLexiconNoLongerAsk) {
  QuestionSettings noParticiple = EveryTense();
  noParticiple.AskParticiple = false;
  noParticiple.NoFrenchVerbs = true;
  auto odd = [](StoredItem item, void (*change)(StoredItem&)) {
    change(item);
    return item;
  };
  const std::vector<StoredItem> items = {
      Item(kGoenPP, 1, 9),                                                       // tense no longer ticked
      Item(Form(kAmeseieren, "Perfekt", "singulier", 1), 1, 9),                  // a French verb
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.Infinitive = "kaafen"; }),  // gone from the lexicon
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.PersonIndex = 7; }),        // no such person
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.Number = "dual"; }),
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.Gender = "f"; }),      // a gender in the first person
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.PersonIndex = -1; }),  // a code the store does not know
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.Tense = "Futur"; }),
      odd(Item(kKafen1, 1, 9), [](StoredItem& i) { i.Infinitive = "reenen"; }),  // impersonal now
      Item(kHalenPP, 1, 9),
      Item(Form(kHalen, "Perfekt", "pluriel", 3), 1, 8),
  };
  ScriptedRandom none;
  EXPECT_EQ(Forms(PlanDueExercise(items, kVerbs, noParticiple, 1, kNow, std::nullopt, none)),
            std::vector<std::string>{"si hu gehalen"});
}

TEST(DuePlan, FillsUpWithNewQuestionsEverySecondOfWhichTrainsTheKind) {
  ScriptedRandom random({
      0, 0,              // ordinary: kafen, Partizip
      0, 1, 1, 0,        // trained over the sinn verbs, goen: Perfekt, pluriel, 1st
      1, 0, 4, 0,        // ordinary: goen's participle after goen, so halen's
      0, 0, 2, 0, 2, 1,  // trained: goen, Partizip (not asked for the auxiliary), Plusquamperfekt, 3rd singular, f
  });
  const DuePlan plan = PlanDueExercise({}, kVerbs, EveryTense(), 4, kNow, MistakeKind::Auxiliary, random);
  EXPECT_EQ(Forms(plan), (std::vector<std::string>{"kaaft", "mir si gaangen", "gehalen", "si war gaangen"}));
  EXPECT_EQ(random.Bounds(), (std::vector<int>{6, 3, 1, 3, 2, 3, 6, 3, 6, 3, 1, 3, 3, 2, 3, 3}));
  EXPECT_TRUE(random.AllUsed());
}

TEST(DuePlan, ATrainedQuestionIsDrawnAgainUntilItsFormTrainsTheKind) {
  ScriptedRandom random({
      4, 0,        // ordinary: halen, Partizip
      0, 1, 0, 1,  // trained for the n-rule: du hues kaaft, where the rule has nothing to decide
      0, 1, 0, 0,  // ech hu kaaft
  });
  const DuePlan plan =
      PlanDueExercise({Item(kGoenPP, 1, 9)}, kVerbs, EveryTense(), 3, kNow, MistakeKind::NRule, random);
  EXPECT_EQ(Forms(plan), (std::vector<std::string>{"gaangen", "gehalen", "ech hu kaaft"}));
  EXPECT_EQ(plan.Due, 1);
  EXPECT_TRUE(random.AllUsed());
}

TEST(DuePlan, KeepsTheLastDrawWhenNoAttemptSucceeds) {
  const TVerbs0 oneVerb = {kKafen};
  ScriptedRandom random;
  for (int attempt = 0; attempt < kNewQuestionAttempts; ++attempt) random.Script({0, 0});
  const DuePlan plan = PlanDueExercise({Item(kKafen1, 1, 9)}, oneVerb, EveryTense(), 2, kNow, std::nullopt, random);
  EXPECT_EQ(Forms(plan), (std::vector<std::string>{"ech hu kaaft", "kaaft"}));
  EXPECT_EQ(random.Bounds().size(), 2u * kNewQuestionAttempts);
}

TEST(DuePlan, KindsWithoutTrainingGiveOrdinaryQuestions) {
  for (std::optional<MistakeKind> kind :
       {std::optional<MistakeKind>(), std::optional(MistakeKind::Capitals), std::optional(MistakeKind::Other)}) {
    ScriptedRandom random({0, 0, 4, 0});
    EXPECT_EQ(Forms(PlanDueExercise({}, kVerbs, EveryTense(), 2, kNow, kind, random)),
              (std::vector<std::string>{"kaaft", "gehalen"}));
  }
}

TEST(DuePlan, HasTheExercisesLengthOrNothingToAsk) {
  std::vector<StoredItem> items;
  for (const Question& q : {kKafen1, kGoenPP, kKafen2, kHalenPP, kKafen3}) items.push_back(Item(q, 1, 9));
  ScriptedRandom none;
  EXPECT_EQ(PlanDueExercise(items, kVerbs, EveryTense(), 3, kNow, std::nullopt, none).Questions.size(), 3u);
  EXPECT_TRUE(PlanDueExercise(items, kVerbs, EveryTense(), 0, kNow, std::nullopt, none).Questions.empty());
  QuestionSettings noTense;
  noTense.AskPerfekt = noTense.AskPlusquamperfekt = false;
  EXPECT_TRUE(PlanDueExercise(items, kVerbs, noTense, 5, kNow, std::nullopt, none).Questions.empty());
  EXPECT_TRUE(PlanDueExercise(items, {}, EveryTense(), 5, kNow, std::nullopt, none).Questions.empty());
  EXPECT_TRUE(none.Bounds().empty());
}

}  // namespace
