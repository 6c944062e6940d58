// What the learner is told when the store cannot be used, and what is left as it was.

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "progress/learner_progress.h"
#include "progress/remembered_settings.h"
#include "progress/store_files.h"
#include "tests/progress/full_disk.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

namespace fs = std::filesystem;

// The clock stands here, which is why the files moved aside below end in .broken-2024-01-15.
constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

ExerciseSettings Started() {
  ExerciseSettings settings;
  settings.QuestionSetting = 20;
  return settings;
}

// Every path under root, files and folders, links as links.
std::vector<std::string> Everything(const fs::path& root) {
  std::vector<std::string> found;
  // The iterator lists a linked folder without going into it, so a link counts as one entry.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    found.push_back(entry.path().lexically_relative(root).string());
  // Folders are listed in no fixed order; sorted, two listings can be compared as they are.
  std::sort(found.begin(), found.end());
  return found;
}

// A store whose index of answers by time no longer matches its rows: every row fails
// the integrity check, one line each.
void SpoilTheIndex(const std::string& path) {
  // Put back at the end, so that the schema reads as before and only the index's content is wrong.
  // Otherwise the file could be refused for its schema instead of its damage.
  const char* const indexed = "CREATE INDEX answers_by_time ON answers (answered_at)";
  {
    // Closed before the rows are changed: the altered schema is read by the connection opened
    // next.
    Database db = Database::Open(path);
    // SQLite refuses an UPDATE of its schema table without this.
    db.Execute("PRAGMA writable_schema = ON");
    db.Execute(
        "UPDATE sqlite_schema SET sql = 'CREATE INDEX answers_by_time ON answers (typed)' "
        "WHERE name = 'answers_by_time'");
  }
  {
    // The index is taken for one on another column, so the new times miss it.
    Database db = Database::Open(path);
    // An UPDATE leaves alone an index whose columns it does not set, so the entries keep the old
    // times, one millisecond behind their rows.
    db.Execute("UPDATE answers SET answered_at = answered_at + 1");
    db.Execute("PRAGMA writable_schema = ON");
    Statement restore = db.Prepare("UPDATE sqlite_schema SET sql = ?1 WHERE name = 'answers_by_time'");
    restore.Bind(1, std::string(indexed));
    restore.Step();
  }
}

class StoreNoticeTest : public ::testing::Test {
 protected:
  // Declared before path, which is built from it: members are initialized in this order.
  TempFolder folder;
  FakeClock clock{kJan15};
  const std::string path = folder / "Quirbel2/progress.sqlite";

  // A store kept with a few answers.
  void Kept(LearnerProgress& progress) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(progress.StartKeeping(Started()));
    for (int i = 0; i < 3; ++i) progress.Keep(Wrong(Form(kKafen, "Perfekt", "singulier", 1), "ech hunn kaaft"));
  }
};

TEST_F(StoreNoticeTest, ALinkAtTheStoresPathIsNeverWrittenThrough) {
  struct Case {
    const char* name;
    std::string link;    // where the link stands
    std::string target;  // where it points
    bool targetExists;
  };
  const Case cases[] = {
      {"a link to an empty file of the learner's", path, folder / "notes.txt", true},
      {"a link to nowhere", path, folder / "elsewhere/progress.sqlite", false},
      {"a link in the -wal's place", path + "-wal", folder / "notes.txt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(folder / "Quirbel2");
    if (c.targetExists) WriteBytes(c.target, "");
    fs::create_symlink(c.target, c.link);
    // Taken with the link in place, so the comparison below shows anything made, removed or
    // renamed by the calls between.
    const std::vector<std::string> before = Everything(folder.Path());

    LearnerProgress progress(path, clock);
    EXPECT_FALSE(progress.Resume(Started()));
    progress.TakeNotice();  // what the start says is for the start to say
    EXPECT_FALSE(progress.StartKeeping(Started()));
    EXPECT_FALSE(progress.IsKept());
    const std::optional<QuizMessage> notice = progress.TakeNotice();
    ASSERT_TRUE(notice);
    // The sentence names the link itself, not its target; in the third case that is the -wal's
    // path, not the store's.
    EXPECT_EQ(notice->Text,
              "De Fortschrëtt kann net gespäichert ginn (" + c.link + " ass e Link). Den Exercice geet weider.");
    // Once keeping has failed, further answers and settings are dropped without a second notice.
    progress.Keep(Right(Form(kKafen, "Partizip")));
    progress.Remember(Started());
    EXPECT_FALSE(progress.TakeNotice());
    // Removing the progress leaves what is not the program's.
    EXPECT_FALSE(progress.Remove());
    ASSERT_TRUE(progress.TakeNotice());

    // For the link to nowhere this also means that the folder elsewhere was not made.
    EXPECT_EQ(Everything(folder.Path()), before);
    EXPECT_EQ(fs::read_symlink(c.link), c.target);
    if (c.targetExists) {
      EXPECT_EQ(ReadBytes(c.target), "");
    }
    // Removing the folder takes the link but not what it points to, so the target goes separately.
    // The first and third cases share notes.txt.
    fs::remove_all(folder / "Quirbel2");
    fs::remove(c.target);
  }
  // A folder on the way that is a link is the learner's choice of where the store lives.
  fs::create_directories(folder / "elsewhere");
  fs::create_symlink(folder / "elsewhere", folder / "Quirbel2");
  LearnerProgress progress(path, clock);
  EXPECT_TRUE(progress.StartKeeping(Started()));
  EXPECT_FALSE(progress.TakeNotice());
  // Read by the real folder's path, to show that the store was made behind the link.
  EXPECT_EQ(Stored(folder / "elsewhere/progress.sqlite"), SettingsToRemember(Started(), true));
}

TEST_F(StoreNoticeTest, AnEmptyFileInTheStoresPlaceBecomesOneOnlyWithTheTick) {
  fs::create_directories(folder / "Quirbel2");
  WriteBytes(path, "");
  LearnerProgress progress(path, clock);
  EXPECT_FALSE(progress.Resume(Started()));
  EXPECT_FALSE(progress.IsKept());
  // An empty file is not reported as broken, since nothing in it could be lost.
  EXPECT_FALSE(progress.TakeNotice());
  EXPECT_TRUE(ReadBytes(path).empty());
  // Not even a -wal or -shm was left beside it, so looking at the file did not start a store in
  // it.
  EXPECT_EQ(Everything(folder / "Quirbel2"), std::vector<std::string>{"progress.sqlite"});

  ASSERT_TRUE(progress.StartKeeping(Started()));
  EXPECT_EQ(Stored(path), SettingsToRemember(Started(), true));
}

TEST_F(StoreNoticeTest, TheLearnerIsToldWhyInAPlainSentence) {
  const std::string aside = path + ".broken-2024-01-15";
  const std::string movedAside = ". Hie bleift als " + aside + " do, an en neie Fortschrëtt fänkt un.";
  struct Case {
    const char* name;
    std::string where;  // the store's path
    std::function<void(LearnerProgress&)> act;
    std::string told;
  };
  // Each case starts without the Quirbel2 folder and brings about one trouble in act; the loop
  // then takes the single notice that is left.
  const Case cases[] = {
      {"a file where a folder should be", folder / "Quirbel2/deeper/progress.sqlite",
       [&](LearnerProgress& progress) {
         // The file stands two levels above the store, and the sentence names this file, not the
         // store's path.
         WriteBytes(folder / "Quirbel2", "");
         progress.StartKeeping(Started());
       },
       "De Fortschrëtt kann net gespäichert ginn (" + folder / "Quirbel2" +
           " ass keen Dossier). Den Exercice geet weider."},
      {"a folder where the file should be", path,
       [&](LearnerProgress& progress) {
         fs::create_directories(path);
         progress.StartKeeping(Started());
       },
       "De Fortschrëtt kann net gespäichert ginn (" + path + " ass en Dossier). Den Exercice geet weider."},
      {"no database", path,
       [&](LearnerProgress& progress) {
         fs::create_directories(folder / "Quirbel2");
         WriteBytes(path, std::string(8192, 'x'));
         progress.Resume(Started());
       },
       "De gespäicherte Fortschrëtt kann net gelies ginn (d'Datei ass beschiedegt)" + movedAside},
      {"a store failing its integrity check", path,
       [&](LearnerProgress& progress) {
         {
           // In a block of its own, so that this LearnerProgress is gone before the file is
           // altered behind its back.
           LearnerProgress before(path, clock);
           Kept(before);
         }
         SpoilTheIndex(path);
         progress.Resume(Started());
       },
       "De gespäicherte Fortschrëtt kann net gelies ginn (d'Datei ass beschiedegt)" + movedAside},
      {"another program's database", path,
       [&](LearnerProgress& progress) {
         fs::create_directories(folder / "Quirbel2");
         // A sound SQLite file, so it is told apart by its tables and gets another reason than the
         // damaged ones.
         Database::Open(path).Execute("CREATE TABLE notes (text TEXT)");
         progress.Resume(Started());
       },
       "De gespäicherte Fortschrëtt kann net gelies ginn (d'Datei ass keng Datebank vun dësem Programm)" + movedAside},
      {"removed by another program while kept", path,
       [&](LearnerProgress& progress) {
         Kept(progress);
         // A second object removes the files while progress still keeps them; the Keep that
         // follows is what finds out.
         LearnerProgress(path, clock).Remove();
         progress.Keep(Right(Form(kKafen, "Partizip")));
       },
       "De Fortschrëtt kann net méi gespäichert ginn (" + path + " gouf geläscht). Den Exercice geet weider."},
      {"a folder in the place of the -wal when removing", path,
       [&](LearnerProgress& progress) {
         Kept(progress);
         progress.StopKeeping();
         // Needs the name free, as a -wal file still there would make this fail; hence keeping is
         // stopped first.
         fs::create_directories(path + "-wal");
         progress.Remove();
       },
       "De Fortschrëtt kann net geläscht ginn (" + path + "-wal ass en Dossier)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LearnerProgress progress(c.where, clock);
    c.act(progress);
    const std::optional<QuizMessage> notice = progress.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Text, c.told);
    EXPECT_FALSE(progress.TakeNotice());
    // Quirbel2 is a plain file after the first case and a folder after the others; remove_all
    // takes either.
    fs::remove_all(folder / "Quirbel2");
  }
}

TEST_F(StoreNoticeTest, AFullDiskIsCalledFull) {
  {
    LearnerProgress progress(path, clock);
    Kept(progress);
    // Made after Kept, whose own writes have to succeed.
    const FullDisk full;
    progress.Keep(Right(Form(kKafen, "Partizip")));
    EXPECT_FALSE(progress.IsKept());
    const std::optional<QuizMessage> notice = progress.TakeNotice();
    ASSERT_TRUE(notice);
    // Says "net méi", no longer, because answers had been kept before; the start that fails below
    // says just "net".
    EXPECT_EQ(notice->Text,
              "De Fortschrëtt kann net méi gespäichert ginn (de Späicher ass voll). Den Exercice geet weider.");
  }
  std::string error;
  // With the old store gone, StartKeeping has to make a new one on the full disk, which is the
  // other way to fail.
  ASSERT_TRUE(RemoveStore(path, error)) << error;
  const FullDisk full;
  LearnerProgress progress(path, clock);
  EXPECT_FALSE(progress.StartKeeping(Started()));
  const std::optional<QuizMessage> notice = progress.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->Text, "De Fortschrëtt kann net gespäichert ginn (de Späicher ass voll). Den Exercice geet weider.");
}

}  // namespace
