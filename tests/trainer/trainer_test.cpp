#include "trainer/trainer.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

#include "progress/remembered_settings.h"
#include "progress/sqlite_database.h"
#include "tests/trainer/trainer_fixture.h"

namespace {

const QuizMessage kEnd{"Lëtzebuergesch Verben", "Enn vum Exercice...", QuizMessageKind::Information};

// Enter in the answer, with "Mat Enter äntweren" ticked, is the button: the answer is
// kept, the progress window told to keep up, and a store that fails is told.
TEST_F(TrainerTest, AnAnswerJudgedWithEnterIsKeptAndToldAsOneJudgedWithTheButton) {
  for (const bool withEnter : {false, true}) {
    SCOPED_TRACE(withEnter ? "Enter" : "button");
    TempFolder own;
    const std::string store = own / "Quirbel2/progress.sqlite";
    Trainer drill(lexicon, random, clock, store, inlineRunner);
    View shown;
    drill.OnLaterUpdate([&](const TrainerUpdate& update) { shown.Show(update); });
    shown.Show(drill.Start(7));
    shown.Show(drill.ChangeSetting("answer_with_enter", true));
    shown.Show(drill.KeepProgress(true));
    ASSERT_TRUE(shown.progress && shown.progress->Kept);
    const auto judge = [&](const std::string& typed) {
      random.Script(kPerfektFirstSingular);
      shown.Show(drill.Press(""));
      shown.Show(withEnter ? drill.EnterInAnswer(typed) : drill.Press(typed));
    };
    const int changesBefore = shown.progressChanges;
    judge("ech hu kaaft");
    EXPECT_EQ(shown[QuizField::Eval], "Richteg!");
    EXPECT_EQ(Answers(store), 1);
    EXPECT_EQ(shown.progressChanges, changesBefore + 1);

    Database::Open(store).Execute("DROP TABLE items");
    judge("ech hu kaaft");
    EXPECT_EQ(shown[QuizField::Eval], "Richteg!");  // the drill goes on
    const std::vector<QuizMessage> told = shown.TakeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Caption, "Fortschrëtt");
    EXPECT_EQ(told[0].Kind, QuizMessageKind::Error);
    EXPECT_EQ(told[0].Text.rfind("De Fortschrëtt kann net méi gespäichert ginn (", 0), 0u) << told[0].Text;
    EXPECT_EQ(shown.progress, (ProgressState{false, true}));
  }
}

// An answer of blanks or nothing is counted wrong, but the store keeps no attempt of it.
TEST_F(TrainerTest, AnEmptyAnswerIsJudgedButNotKept) {
  Start(inlineRunner);
  Act(trainer->KeepProgress(true));
  Act(trainer->ChangeSetting("answer_with_enter", true));
  const int changes = view.progressChanges;
  Ask();
  Act(trainer->EnterInAnswer("  "));
  EXPECT_EQ(view[QuizField::Eval], "");  // an Enter too many judges nothing
  Act(trainer->Press("  "));
  EXPECT_EQ(view[QuizField::Eval], "Falsch! Richteg = ech hu kaaft");
  EXPECT_EQ(view[QuizField::Wrong], "1");
  EXPECT_EQ(Answers(path), 0);
  EXPECT_EQ(Database::Open(path).QueryInteger("SELECT count(*) FROM items"), 0);
  EXPECT_EQ(view.progressChanges, changes);
}

// One channel: the end of the exercise and the store's notice come in one update, in the
// order the learner meets them.
TEST_F(TrainerTest, TheEndOfTheExerciseAndTheStoresFailureAreToldInOrder) {
  Start(inlineRunner);
  Act(trainer->KeepProgress(true));
  Act(trainer->TakeQuestionSetting("5"));
  Act(trainer->NewExercise());
  for (int question = 1; question < 5; ++question) {
    Ask();
    Act(trainer->Press("ech hu kaaft"));
  }
  Ask();
  Database::Open(path).Execute("DROP TABLE items");
  Act(trainer->Press("ech hu kaaft"));
  const std::vector<QuizMessage> told = view.TakeMessages();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], kEnd);
  EXPECT_EQ(told[1].Caption, "Fortschrëtt");
}

TEST_F(TrainerTest, ActsBeforeTheStoreIsResumedWaitForItsSettingsAndComeInOrder) {
  ExerciseSettings earlier;
  earlier.QuestionSetting = 7;
  earlier.OutOf100 = true;
  earlier.NoEnEndings = true;
  Remember(earlier, true);
  HeldRunner runner;
  Start(runner);
  ASSERT_TRUE(trainer->ResumeDue());

  // The learner is quick: the box for the number of questions, a question, a setting,
  // a lookup, before the store is open.
  Act(trainer->ChooseQuestionSetting());
  Ask();
  Act(trainer->ChangeSetting("explain_mistakes", true));
  Act(trainer->LookUp("halen"));
  EXPECT_EQ(view.label, "Fro");
  EXPECT_TRUE(view.asked.empty());
  EXPECT_FALSE(view.lookup);

  Act(trainer->ResumeProgress());
  EXPECT_EQ(view.label, "Fro");  // opening and checking are still under way
  runner.Finish();
  EXPECT_EQ(runner.Waiting(), 0u);
  ASSERT_EQ(view.asked.size(), 1u);
  EXPECT_EQ(view.asked[0].Default, "7");
  EXPECT_EQ(view.label, "Fro 1 / 7");
  ASSERT_TRUE(view.settings);
  EXPECT_TRUE(view.settings->OutOf100);         // remembered
  EXPECT_TRUE(view.settings->ExplainMistakes);  // the learner's, over what was remembered
  ASSERT_TRUE(view.lookup);
  EXPECT_EQ(view.lookup->Perfekt.Cell(1, 1), "ech hu gehal");  // without -en, as remembered
  EXPECT_EQ(view.progress, (ProgressState{true, true}));
  EXPECT_TRUE(view.TakeMessages().empty());
  EXPECT_EQ(Stored(path).at("explain_mistakes"), "1");

  // From now on acts are answered at once.
  Act(trainer->Press("ech hu kaaft"));
  EXPECT_EQ(view[QuizField::Mark], "100");
  EXPECT_EQ(Answers(path), 1);
}

TEST_F(TrainerTest, ActsWhileTheStoreWorksAwayFromTheViewWaitAndComeInOrder) {
  HeldRunner runner;
  Start(runner);
  EXPECT_FALSE(trainer->ResumeDue());  // no store yet
  Act(trainer->KeepProgress(true));
  Ask();
  Act(trainer->Press("ech hunn kaaft"));
  EXPECT_EQ(view.label, "Fro");
  // A number that is no number is refused at once, the store busy or not.
  EXPECT_THROW(trainer->TakeQuestionSetting("zwielef"), std::invalid_argument);

  runner.Finish();
  EXPECT_EQ(view.progress, (ProgressState{true, true}));
  EXPECT_EQ(view.label, "Fro 1 / 20");
  EXPECT_EQ(view[QuizField::Eval], "Falsch! Richteg = ech hu kaaft");
  EXPECT_EQ(Answers(path), 1);
  EXPECT_EQ(Stored(path).at(kQuestionsKey), "20");

  // Asked for while one is on its way, the progress window's figures are read once more.
  Act(trainer->OpenProgress());
  for (int i = 0; i < 3; ++i) Act(trainer->RefreshProgress());
  runner.Finish();
  EXPECT_TRUE(view.windowAsked);
  ASSERT_EQ(view.summaries.size(), 1u);
  EXPECT_EQ(view.summaries[0].Tenses[1].Asked, 1);
  runner.Finish();
  EXPECT_EQ(view.summaries.size(), 2u);
  EXPECT_EQ(runner.Waiting(), 0u);
}

TEST_F(TrainerTest, WhatNeedsAStoreWaitsForTheTickAndRemovingLeavesNothing) {
  Start(inlineRunner);
  Act(trainer->DueExercise());
  Act(trainer->OpenProgress());
  EXPECT_TRUE(view.summaries.empty());
  EXPECT_FALSE(view.windowAsked);

  Act(trainer->KeepProgress(true));
  Ask();
  Act(trainer->Press("x"));
  Act(trainer->OpenProgress());
  ASSERT_EQ(view.summaries.size(), 1u);
  EXPECT_TRUE(view.windowAsked);
  clock.Advance(kMillisecondsPerDay);
  random.Script({1, 1, 0, 0});  // the one due form, then one new question of halen
  for (int i = 0; i < 3; ++i) random.Script({i % 2, 1, 0, 0});
  Act(trainer->TakeQuestionSetting("5"));
  Act(trainer->DueExercise());
  EXPECT_EQ(view.label, "Fro");
  Ask({});
  EXPECT_EQ(view.label, "Fro 1 / 5");
  EXPECT_EQ(view[QuizField::Verb], "kafen");

  const YesNoQuestion question = trainer->RemoveProgressQuestion();
  EXPECT_EQ(question.Caption, "Fortschrëtt läschen");
  EXPECT_EQ(question.Text, "All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen (" + path +
                               ")? Da gëtt och net méi gespäichert.");
  const int changes = view.progressChanges;
  Act(trainer->RemoveProgress());
  EXPECT_EQ(view.progress, (ProgressState{false, false}));
  EXPECT_EQ(view.progressChanges, changes + 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(view.TakeMessages().empty());
}

// What is in the store's place at start is told at the start, not at the next tick.
TEST_F(TrainerTest, AStoreThatCannotBeOpenedAtStartIsToldAtTheStart) {
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> make;
    const char* told;
  };
  const Case cases[] = {
      {"a file in its folder's place", [](const std::string& folder) { WriteBytes(folder, "a file"); },
       "De Fortschrëtt kann net gespäichert ginn ("},
      {"a broken store",
       [](const std::string& folder) {
         std::filesystem::create_directories(folder);
         WriteBytes(folder + "/progress.sqlite", std::string(8192, 'x'));
       },
       "De gespäicherte Fortschrëtt kann net gelies ginn ("},
      {"a folder in its place",
       [](const std::string& folder) { std::filesystem::create_directories(folder + "/progress.sqlite"); },
       "De Fortschrëtt kann net gespäichert ginn ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder own;
    c.make(own / "Quirbel2");
    Trainer drill(lexicon, random, clock, own / "Quirbel2/progress.sqlite", inlineRunner);
    View shown;
    drill.OnLaterUpdate([&](const TrainerUpdate& update) { shown.Show(update); });
    shown.Show(drill.Start(7));
    ASSERT_TRUE(drill.ResumeDue());
    shown.Show(drill.ResumeProgress());
    const std::vector<QuizMessage> told = shown.TakeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text.rfind(c.told, 0), 0u) << told[0].Text;
  }
}

// With nothing due, the due exercise says so before its first question, all of them new;
// with a form due, it says nothing.
TEST_F(TrainerTest, TheDueExerciseSaysWhenNothingIsDue) {
  const QuizMessage nothingDue{"Fälleg Froen", "Et ass näischt fälleg: den Exercice huet nëmmen nei Froen.",
                               QuizMessageKind::Information};
  Start(inlineRunner);
  Act(trainer->KeepProgress(true));
  Act(trainer->TakeQuestionSetting("5"));
  for (int i = 0; i < 5; ++i) random.Script({i % 2, 1, 0, 0});
  Act(trainer->DueExercise());
  EXPECT_EQ(view.TakeMessages(), std::vector<QuizMessage>{nothingDue});
  EXPECT_EQ(view.label, "Fro");
  EXPECT_TRUE(random.AllUsed());

  Ask({});
  Act(trainer->Press("x"));
  clock.Advance(kMillisecondsPerDay);
  for (int i = 0; i < 4; ++i) random.Script({(i + 1) % 2, 1, 0, 0});
  Act(trainer->DueExercise());
  EXPECT_TRUE(view.TakeMessages().empty());
  EXPECT_TRUE(random.AllUsed());
}

TEST_F(TrainerTest, AStoreThatCannotBeKeptIsToldAndTheTickGoesOff) {
  WriteBytes(folder / "Quirbel2", "in the folder's place");
  Start(inlineRunner);
  Act(trainer->ResumeProgress());
  ASSERT_EQ(view.TakeMessages().size(), 1u);  // told at the start, and at each tick after
  Act(trainer->KeepProgress(true));
  EXPECT_EQ(view.progress, (ProgressState{false, false}));
  const std::vector<QuizMessage> told = view.TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Text.rfind("De Fortschrëtt kann net gespäichert ginn (", 0), 0u) << told[0].Text;
  Ask();
  Act(trainer->Press("ech hu kaaft"));
  EXPECT_EQ(view[QuizField::Eval], "Richteg!");
  EXPECT_TRUE(view.TakeMessages().empty());
}

}  // namespace
