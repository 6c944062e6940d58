/*
 * Runs a LearnerProgress on a real SQLite file in a temporary folder and checks both what it
 * returns and what is left on the disk. StartKeeping or Resume opens the way for Keep and
 * Remember, and StopKeeping or Remove ends it; a store that fails closes itself and leaves one
 * message for TakeNotice. The tests read the same file through connections of their own, even
 * while the store is open. A fake clock decides when forms are due and which date a file moved
 * aside carries. The last two tests plan exercises from those stored due times.
 */
#include "progress/learner_progress.h"

#include <gtest/gtest.h>
#include <set>

#include "progress/remembered_settings.h"
#include "progress/store_files.h"
#include "progress/store_schema.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_random.h"

namespace {

// Noon keeps the date in the names of files moved aside at 2024-01-15 in UTC and in local zones
// from UTC-12 up to, but not including, UTC+12.
constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

// Opens a connection apart from the one under test, so it counts only rows that are already
// committed.
std::int64_t Count(const std::string& path, const char* sql) { return Database::Open(path).QueryInteger(sql); }

// The count of 20 differs from the 9, 8, 6 and 5 the tests set later, so a stored or resumed count
// shows which settings it came from.
ExerciseSettings Started() {
  ExerciseSettings settings;
  settings.QuestionSetting = 20;
  return settings;
}

// Each test gets a fresh fixture and so an empty folder of its own. The folder must be declared
// before the path, which is built from it. The Quirbel2 subfolder is not there yet: starting to
// keep has to create it.
class LearnerProgressTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeClock clock{kJan15};
  const std::string path = folder / "Quirbel2/progress.sqlite";
};

TEST_F(LearnerProgressTest, NothingIsWrittenOrKeptBeforeTheTick) {
  LearnerProgress progress(path, clock);
  EXPECT_FALSE(progress.HasStore());
  EXPECT_FALSE(progress.Resume(Started()));
  progress.Keep(Right(Form(kKafen, "Partizip")));
  progress.Remember(Started());
  progress.StopKeeping();
  ScriptedRandom random;
  EXPECT_TRUE(progress.PlanDueExercise({kKafen}, Started(), random).Questions.empty());
  EXPECT_FALSE(progress.TakeNotice());
  // Looks at the whole folder, not just the store's path, so an empty subfolder or a stray side
  // file would fail too.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(LearnerProgressTest, TheTickKeepsAnswersAndSettingsAndTheUntickIsTheLastWrite) {
  LearnerProgress progress(path, clock);
  ExerciseSettings settings = Started();
  settings.OutOf100 = true;
  ASSERT_TRUE(progress.StartKeeping(settings));
  EXPECT_TRUE(progress.IsKept());
  // The tick itself writes all settings at once, without waiting for a first Remember.
  EXPECT_EQ(Stored(path), SettingsToRemember(settings, true));

  progress.Keep(Wrong(Form(kKafen, "Perfekt", "pluriel", 2), "dir huet gekaaft"));
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);  // before Keep returned
  settings.QuestionSetting = 9;
  progress.Remember(settings);
  EXPECT_EQ(Stored(path).at("questions"), "9");

  progress.StopKeeping();
  EXPECT_FALSE(progress.IsKept());
  EXPECT_TRUE(progress.HasStore());
  EXPECT_EQ(Stored(path).at(kKeepProgressKey), "0");
  // Taken after the untick has stored its 0. The byte comparison shows a change to the file
  // itself; the count after it goes through SQLite and would also see a row still waiting in a
  // -wal file.
  const std::string written = ReadBytes(path);
  progress.Keep(Right(Form(kKafen, "Partizip")));
  progress.Remember(Started());
  EXPECT_EQ(ReadBytes(path), written);
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);
  EXPECT_FALSE(progress.TakeNotice());
}

TEST_F(LearnerProgressTest, TheNextStartResumesOnlyAStoreWhoseTickIsOn) {
  ExerciseSettings settings = Started();
  settings.AskParticiple = true;
  settings.QuestionSetting = 8;
  {
    // The inner scope ends this object before the next one opens the file, as a restart of the
    // program would. StopKeeping is not called, so the stored tick stays on.
    LearnerProgress first(path, clock);
    first.StartKeeping(settings);
  }
  LearnerProgress second(path, clock);
  ASSERT_TRUE(second.HasStore());
  // The settings passed in ask 20 questions; getting 8 back shows that the stored values win over
  // them.
  const std::optional<ExerciseSettings> resumed = second.Resume(Started());
  ASSERT_TRUE(resumed);
  EXPECT_TRUE(resumed->AskParticiple);
  EXPECT_EQ(resumed->QuestionSetting, 8);
  EXPECT_TRUE(second.IsKept());
  second.StopKeeping();

  // A store whose tick is off is no failure: nothing is resumed, no notice is left, and the stored
  // 0 is not turned on again.
  LearnerProgress third(path, clock);
  EXPECT_FALSE(third.Resume(Started()));
  EXPECT_FALSE(third.IsKept());
  EXPECT_FALSE(third.TakeNotice());
  EXPECT_EQ(Stored(path).at(kKeepProgressKey), "0");
}

TEST_F(LearnerProgressTest, AStoreMovedAsideAtStartGivesWayToANewOneThatIsKept) {
  // How a good store is spoilt, and the kind and opening words of the notice that must follow.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    QuizMessageKind kind;
    const char* says;
  };
  const Case cases[] = {
      {"not a database", [&] { WriteBytes(path, std::string(8192, 'x')); }, QuizMessageKind::Error,
       "De gespäicherte Fortschrëtt kann net gelies ginn ("},
      {"written by a later version",
       [&] { Database::Open(path).Execute(("PRAGMA user_version = " + std::to_string(kStoreVersion + 1)).c_str()); },
       QuizMessageKind::Information, "De gespäicherte Fortschrëtt ass vun enger méi neier Versioun vum Programm. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    { LearnerProgress(path, clock).StartKeeping(Started()); }
    c.spoil();
    const std::string spoilt = ReadBytes(path);
    LearnerProgress progress(path, clock);
    ExerciseSettings current = Started();
    // Differs from the settings the spoilt store was made with, so the new store can be seen to
    // hold the current ones.
    current.HideInfinitive = true;
    // False means that no settings were read back, not that keeping is off: a new store has
    // already been started in the old one's place.
    EXPECT_FALSE(progress.Resume(current));
    EXPECT_TRUE(progress.IsKept());
    const std::optional<QuizMessage> notice = progress.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Kind, c.kind);
    const std::string aside = path + ".broken-2024-01-15";
    // A search with rfind from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(notice->Text.rfind(c.says, 0), 0u) << notice->Text;
    EXPECT_NE(notice->Text.find("Hie bleift als " + aside + " do, an en neie Fortschrëtt fänkt un."), std::string::npos)
        << notice->Text;
    EXPECT_EQ(ReadBytes(aside), spoilt);
    EXPECT_EQ(Stored(path), SettingsToRemember(current, true));
    EXPECT_FALSE(progress.TakeNotice());
    // Both rounds run on the same date and want the same name for the file moved aside, so the
    // store is closed and both files are removed before the next round.
    progress.StopKeeping();
    std::filesystem::remove(aside);
    std::string error;
    ASSERT_TRUE(RemoveStore(path, error)) << error;
  }
}

TEST_F(LearnerProgressTest, AStoreThatCannotBeKeptIsToldOnceAndTheDrillGoesOn) {
  WriteBytes(folder / "file", "in the folder's place");
  // The first path runs through a plain file, so no folder can be made there; the second is empty.
  for (const std::string& where : {folder / "file/progress.sqlite", std::string()}) {
    SCOPED_TRACE(where);
    LearnerProgress progress(where, clock);
    EXPECT_FALSE(progress.StartKeeping(Started()));
    EXPECT_FALSE(progress.IsKept());
    const std::optional<QuizMessage> notice = progress.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Caption, "Fortschrëtt");
    EXPECT_EQ(notice->Kind, QuizMessageKind::Error);
    EXPECT_EQ(notice->Text.rfind("De Fortschrëtt kann net gespäichert ginn", 0), 0u) << notice->Text;
    EXPECT_NE(notice->Text.find("Den Exercice geet weider."), std::string::npos);
    // With keeping off after the failed start, a further answer must pass quietly and not raise a
    // second notice.
    progress.Keep(Right(Form(kKafen, "Partizip")));
    EXPECT_FALSE(progress.TakeNotice());
  }
  EXPECT_EQ(ReadBytes(folder / "file"), "in the folder's place");
}

TEST_F(LearnerProgressTest, AStoreFailingWhileKeptIsToldOnceAndClosed) {
  LearnerProgress progress(path, clock);
  progress.StartKeeping(Started());
  progress.Keep(Right(Form(kKafen, "Partizip")));
  // Dropped through another connection while the store is open, so opening has succeeded and it is
  // the next write that fails.
  Database::Open(path).Execute("DROP TABLE items");
  progress.Keep(Right(Form(kKafen, "Partizip")));
  EXPECT_FALSE(progress.IsKept());
  const std::optional<QuizMessage> notice = progress.TakeNotice();
  ASSERT_TRUE(notice);
  // The text says "net méi", no longer, where a store that never opened says only "net".
  EXPECT_EQ(notice->Text.rfind("De Fortschrëtt kann net méi gespäichert ginn (", 0), 0u) << notice->Text;
  progress.Keep(Right(Form(kKafen, "Partizip")));
  EXPECT_FALSE(progress.TakeNotice());
}

TEST_F(LearnerProgressTest, RemovingDeletesTheStoreAndStopsKeeping) {
  LearnerProgress progress(path, clock);
  progress.StartKeeping(Started());
  progress.Keep(Right(Form(kKafen, "Partizip")));
  WriteBytes(path + ".broken-2024-01-01", "an older store moved aside");
  EXPECT_TRUE(progress.Remove());
  EXPECT_FALSE(progress.IsKept());
  EXPECT_FALSE(progress.HasStore());
  // A -wal left behind would lie beside any new store made under the same name.
  EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  EXPECT_EQ(ReadBytes(path + ".broken-2024-01-01"), "an older store moved aside");  // not ours to remove
  // Looking for a store to resume must not create one, which the next line checks.
  EXPECT_FALSE(LearnerProgress(path, clock).Resume(Started()));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LearnerProgressTest, ADueExerciseAsksTheDueFormsFirstAndIsAsLongAsSet) {
  LearnerProgress progress(path, clock);
  progress.StartKeeping(Started());
  const Question due = Form(kHalen, "Perfekt", "singulier", 1);
  progress.Keep(Wrong(due, "x"));      // a kind of mistake no question trains
  clock.Advance(kMillisecondsPerDay);  // an Again is due again within the day
  ExerciseSettings settings = Started();
  settings.QuestionSetting = 6;
  // The five new questions after it, never two of one verb in a row: the draws of verb,
  // tense, number and person, kafen and halen by turns.
  ScriptedRandom random;
  // Each round scripts four draws. The due question is on halen, so the new ones begin with verb
  // 0, kafen, and then run halen, kafen, halen, kafen.
  for (int i = 0; i < 5; ++i) random.Script({i % 2 == 0 ? 0 : 1, 1, 0, 0});
  const DuePlan plan = progress.PlanDueExercise({kKafen, kHalen}, settings, random);
  // One due form and five new ones fill the six questions set.
  ASSERT_EQ(plan.Questions.size(), 6u);
  EXPECT_EQ(plan.Due, 1);
  EXPECT_EQ(plan.Questions[0].ExpectedAnswer, due.ExpectedAnswer);
  EXPECT_EQ(plan.Questions[1].Verb.Infinitive, "kafen");
  EXPECT_TRUE(random.AllUsed());
}

// The morning after a first day: the forms answered at 9:13 are due at 9:13, and at
// 9:00 the due exercise asks them first, as many as the progress window calls due today.
TEST_F(LearnerProgressTest, TheMorningAfterAFirstDayTheFormsDueLaterThatDayAreAskedFirst) {
  // Which forms count as due today depends on where the local day ends, so the zone is fixed for
  // this test.
  const ScopedTimeZone luxembourg("Europe/Luxembourg");
  constexpr std::int64_t kFirstDay = 1710403980000;  // 2024-03-14 09:13 CET
  clock.Set(kFirstDay);
  LearnerProgress progress(path, clock);
  ASSERT_TRUE(progress.StartKeeping(Started()));
  const Question forms[] = {Form(kKafen, "Perfekt", "singulier", 1), Form(kHalen, "Partizip"),
                            Form(kGoen, "Plusquamperfekt", "pluriel", 3)};
  for (const Question& q : forms) {
    // Each form is answered wrong at 9:08 and right at 9:13. The clock steps back between forms,
    // but within one form's schedule it only moves forward.
    clock.Set(kFirstDay - 5 * 60000);
    progress.Keep(Wrong(q, "x"));
    clock.Set(kFirstDay);
    progress.Keep(Right(q));
  }
  // Thirteen minutes before the forms fall due: comparing due times with the present moment alone
  // would find none of them.
  clock.Set(kFirstDay + kMillisecondsPerDay - 13 * 60000);  // 2024-03-15 09:00 CET
  // The lambda closes this second store again before the exercise is planned.
  const std::vector<StoredItem> items = [&] {
    ProgressStore store(clock);
    store.Open(path);
    return store.Items();
  }();
  // Makes sure of the starting point: right on the same day after a mistake puts the form exactly
  // one day on, at 9:13.
  for (const StoredItem& item : items) ASSERT_EQ(item.Card.Due, kFirstDay + kMillisecondsPerDay) << item.Infinitive;

  ExerciseSettings settings = Started();
  settings.AskParticiple = true;
  settings.QuestionSetting = 5;
  SeededRandom random;
  random.Seed(1);
  const DuePlan plan = progress.PlanDueExercise({kKafen, kHalen, kGoen}, settings, random);
  ASSERT_EQ(plan.Questions.size(), 5u);
  EXPECT_EQ(plan.Due, 3);
  // A set, because the test fixes which forms fill the first three places but not their order. The
  // two new questions after them depend on the seed and are not compared.
  std::set<std::string> asked;
  for (int i = 0; i < 3; ++i) asked.insert(plan.Questions[static_cast<std::size_t>(i)].ExpectedAnswer);
  EXPECT_EQ(asked, (std::set<std::string>{"ech hu kaaft", "gehalen", "si ware gaangen"}));
  // The summary and the plan must agree on the same three forms.
  EXPECT_EQ(progress.Summary().DueToday, 3);
}

}  // namespace
