// "Méi Verben": the second list beside the lexicon, asked, repeated, planned and looked up
// only while ticked.

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "lexicon/second_list.h"
#include "tests/support/fixture_line.h"
#include "tests/trainer/trainer_fixture.h"

namespace {

const std::string kSecondList = FixtureLine("aus-goen", "--  SS I", "ausgehen", "sortir", "gaangen") + "\n";
const std::string kSecondExtras =
    "# side\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\naus-goen\tausgaang\tto go out\t\t\n";
// aus-goen, third after the first list's kafen and halen: the Perfekt, 1st singular.
const std::vector<int> kSecondListsVerb = {2, 1, 0, 0};

class MoreVerbsTest : public TrainerTest {
 protected:
  MoreVerbsTest() {
    WriteBytes(folder / "verbes-mei.txt", kSecondList);
    WriteBytes(folder / "verbes-mei-extra.tsv", kSecondExtras);
  }
  // The trainer with the second list beside the folder's verbes.txt.
  void StartWithSecondList(BackgroundRunner& runner) {
    Start(runner);
    trainer->UseSecondList(more);
  }
  void Tick(bool ticked) { Act(trainer->ChangeSetting("more_verbs", ticked)); }
  // The bound of the next question's first draw, the verb's.
  int VerbsDrawnFrom() {
    const std::size_t before = random.Bounds().size();
    Ask({0, 1, 0, 0});
    Act(trainer->Press("x"));
    return random.Bounds().size() > before ? random.Bounds()[before] : 0;
  }

  SecondList more{lexicon, folder / "verbes.txt"};
};

TEST_F(MoreVerbsTest, TickedTheDrillDrawsFromBothListsUntickedFromTheFirstAlone) {
  StartWithSecondList(inlineRunner);
  EXPECT_EQ(VerbsDrawnFrom(), 2);
  Tick(true);
  EXPECT_TRUE(view.TakeMessages().empty());
  EXPECT_EQ(VerbsDrawnFrom(), 3);
  Ask(kSecondListsVerb);
  EXPECT_EQ(view[QuizField::Verb], "ausgoen");
  EXPECT_EQ(view[QuizField::German], "ausgehen");
  Act(trainer->Press("ech si ausgaangen"));
  EXPECT_EQ(view[QuizField::Eval], "Falsch! Richteg = ech sinn ausgaangen");
  Act(trainer->NewExercise());
  EXPECT_EQ(VerbsDrawnFrom(), 3);
  Tick(false);
  EXPECT_EQ(VerbsDrawnFrom(), 2);
  Act(trainer->NewExercise());
  EXPECT_EQ(VerbsDrawnFrom(), 2);
}

// A question asked stays as it was asked: unticked before the answer, it is judged with
// its own entry's other participle, and shows its own English gloss.
TEST_F(MoreVerbsTest, AQuestionOfTheSecondListPendingWhenUntickedIsJudgedAsAsked) {
  StartWithSecondList(inlineRunner);
  Tick(true);
  Ask(kSecondListsVerb);
  Tick(false);
  Act(trainer->ChangeSetting("english_glosses", true));
  EXPECT_EQ(view[QuizField::French], "to go out");
  Act(trainer->Press("ech sinn ausgaang"));
  EXPECT_EQ(view[QuizField::Eval], "Richteg!");
  EXPECT_EQ(VerbsDrawnFrom(), 2);
}

// "Feeler widderhuelen" asks again the mistakes whose verb the lists in use hold.
TEST_F(MoreVerbsTest, RepeatedMistakesOfTheSecondListWaitForTheTick) {
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    random = ScriptedRandom();
    StartWithSecondList(inlineRunner);
    Tick(true);
    Ask(kSecondListsVerb);
    Act(trainer->Press("x"));
    Ask();
    Act(trainer->Press("x"));
    Tick(ticked);
    const std::size_t before = random.Bounds().size();
    if (ticked) random.Script({0});  // the second list's mistake first
    Act(trainer->RepeatMistakes());
    EXPECT_EQ(std::vector<int>(random.Bounds().begin() + static_cast<long>(before), random.Bounds().end()),
              ticked ? std::vector<int>{2} : std::vector<int>{});
    Ask({});
    EXPECT_EQ(view[QuizField::Verb], ticked ? "ausgoen" : "kafen");
    Act(trainer->Press("x"));
    if (!ticked) {
      EXPECT_EQ(VerbsDrawnFrom(), 2);  // the second list's mistake is not asked
    }
    EXPECT_TRUE(random.AllUsed());
  }
}

// The store keeps the second list's forms while unticked; the due exercise leaves them
// for a day it is ticked again.
TEST_F(MoreVerbsTest, TheDueExerciseAsksTheSecondListsFormsOnlyWhileTicked) {
  StartWithSecondList(inlineRunner);
  Act(trainer->KeepProgress(true));
  Act(trainer->TakeQuestionSetting("5"));
  Tick(true);
  Ask(kSecondListsVerb);
  Act(trainer->Press("x"));
  Tick(false);
  clock.Advance(kMillisecondsPerDay);

  for (int i = 0; i < 5; ++i) random.Script({i % 2, 1, 0, 0});
  Act(trainer->DueExercise());
  EXPECT_EQ(view.TakeMessages(),
            (std::vector<QuizMessage>{{"Fälleg Froen", "Et ass näischt fälleg: den Exercice huet nëmmen nei Froen.",
                                       QuizMessageKind::Information}}));
  EXPECT_TRUE(random.AllUsed());
  EXPECT_EQ(Answers(path), 1);

  Tick(true);
  for (int i = 0; i < 4; ++i) random.Script({i % 2, 1, 0, 0});
  Act(trainer->DueExercise());
  EXPECT_TRUE(view.TakeMessages().empty());
  EXPECT_TRUE(random.AllUsed());
  Ask({});
  EXPECT_EQ(view[QuizField::Verb], "ausgoen");

  // Unticked before it is asked, a planned form of the second list is drawn anew.
  Act(trainer->Press("x"));
  for (int i = 0; i < 4; ++i) random.Script({i % 2, 1, 0, 0});
  Act(trainer->DueExercise());
  Tick(false);
  EXPECT_EQ(VerbsDrawnFrom(), 2);
}

TEST_F(MoreVerbsTest, TheLookupListsTheSecondListOnlyWhileTicked) {
  StartWithSecondList(inlineRunner);
  const auto unsure = [](const VerbLookup& lookup) {
    for (const std::string& note : lookup.Notes)
      if (note.find("ouni Garantie") != std::string::npos) return true;
    return false;
  };
  for (const bool ticked : {false, true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    Tick(ticked);
    Act(trainer->LookUp("ausgoen"));
    ASSERT_TRUE(view.lookup);
    EXPECT_EQ(unsure(*view.lookup), !ticked);
    if (ticked) {
      EXPECT_EQ(view.lookup->Perfekt.Cell(1, 1), "ech sinn ausgaangen");
    }
  }
}

// The tick is remembered with the other settings; resumed, it reads the second list.
TEST_F(MoreVerbsTest, TheRememberedTickAsksBothListsFromTheStart) {
  StartWithSecondList(inlineRunner);
  Act(trainer->KeepProgress(true));
  Tick(true);
  EXPECT_EQ(Stored(path)["more_verbs"], "1");

  SecondList again(lexicon, folder / "verbes.txt");
  HeldRunner runner;
  Start(runner);
  trainer->UseSecondList(again);
  Act(trainer->ResumeProgress());
  EXPECT_FALSE(again.IsLoaded());
  runner.Finish();
  ASSERT_TRUE(view.settings);
  EXPECT_TRUE(view.settings->MoreVerbs);
  EXPECT_TRUE(again.IsLoaded());
  EXPECT_EQ(VerbsDrawnFrom(), 3);
}

// A second list that cannot be read is told once, at the first tick or at the start
// that resumes it, and the first list is asked alone.
TEST_F(MoreVerbsTest, ASecondListThatCannotBeReadIsToldOnceAndTheFirstIsAskedAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  };
  const Case cases[] = {
      {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
      {"a folder",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       }},
  };
  for (const bool remembered : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (remembered ? ", remembered" : ", ticked"));
      TempFolder own;
      c.make(own / "verbes-mei.txt");
      SecondList unreadable(lexicon, own / "verbes.txt");
      const std::string store = own / "progress.sqlite";
      if (remembered) {
        ExerciseSettings settings;
        settings.MoreVerbs = true;
        LearnerProgress earlier(store, clock);
        ASSERT_TRUE(earlier.StartKeeping(settings));
      }
      Trainer drill(lexicon, random, clock, store, inlineRunner);
      View shown;
      drill.OnLaterUpdate([&](const TrainerUpdate& update) { shown.Show(update); });
      drill.UseSecondList(unreadable);
      shown.Show(drill.Start(7));
      shown.Show(remembered ? drill.ResumeProgress() : drill.ChangeSetting("more_verbs", true));
      EXPECT_EQ(shown.TakeMessages(),
                (std::vector<QuizMessage>{{"Méi Verben",
                                           "D'Datei \"verbes-mei.txt\" kann net gelies ginn. Et ginn dofir nëmmen "
                                           "d'Verben aus \"verbes.txt\" gefrot.",
                                           QuizMessageKind::Error}}));
      shown.Show(drill.ChangeSetting("more_verbs", false));
      shown.Show(drill.ChangeSetting("more_verbs", true));
      EXPECT_TRUE(shown.TakeMessages().empty());
      ASSERT_TRUE(shown.settings && shown.settings->MoreVerbs);  // ticked, as the learner left it
      const std::size_t before = random.Bounds().size();
      random.Script(kPerfektFirstSingular);
      shown.Show(drill.Press(""));
      EXPECT_EQ(random.Bounds()[before], 2);
    }
  }
}

}  // namespace
