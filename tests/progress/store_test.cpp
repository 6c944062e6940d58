#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "exercise/mistake_labels.h"
#include "progress/progress_store.h"
#include "progress/store_files.h"
#include "progress/store_schema.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

std::int64_t Count(const std::string& path, const char* sql) { return Database::Open(path).QueryInteger(sql); }

class StoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeClock clock{kJan15};
  const std::string path = folder / "Quirbel2/progress.sqlite";
};

TEST_F(StoreTest, StartsANewStoreInWalModeAtTheLatestVersion) {
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  EXPECT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  ASSERT_TRUE(store.IsOpen());
  Database db = Database::Open(path);
  EXPECT_EQ(db.QueryInteger("PRAGMA user_version"), kStoreVersion);
  EXPECT_EQ(db.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(SchemaOf(db), ExpectedSchema());
}

TEST_F(StoreTest, RecordsTheAnswerAndTheFormsScheduleAtOnce) {
  ProgressStore store(clock);
  store.Open(path);
  const Question perfekt = Form(kUnstraichen, "Perfekt", "singulier", 3, "f");
  ASSERT_TRUE(store.Record(Wrong(perfekt, "si hat ugestrach")));
  clock.Advance(3 * kMillisecondsPerDay);
  ASSERT_TRUE(store.Record(Right(perfekt)));
  ASSERT_TRUE(store.Record(Right(Form(kGoen, "Partizip"))));

  // Committed before the call returned: another connection sees every row.
  Database db = Database::Open(path);
  Statement rows = db.Prepare(
      "SELECT answered_at, infinitive, tense, person, typed, expected, correct, mistakes FROM answers ORDER BY id");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Integer(0), kJan15);
  EXPECT_EQ(rows.Text(1), "un-sträichen");
  EXPECT_EQ(rows.Text(2), "Perfekt");
  EXPECT_EQ(rows.Text(3), "3. Pers. singulier, f");
  EXPECT_EQ(rows.Text(4), "si hat ugestrach");
  EXPECT_EQ(rows.Text(5), "si huet ugestrach");
  EXPECT_EQ(rows.Integer(6), 0);
  EXPECT_EQ(rows.Text(7), JoinedLabels(Wrong(perfekt, "si hat ugestrach").Mistake));
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Integer(0), kJan15 + 3 * kMillisecondsPerDay);
  EXPECT_EQ(rows.Integer(6), 1);
  EXPECT_EQ(rows.Text(7), "");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Text(3), "");  // the participle has no person
  EXPECT_FALSE(rows.Step());
  EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM answer_mistakes WHERE answer_id = 1"),
            static_cast<std::int64_t>(Wrong(perfekt, "si hat ugestrach").Mistake.Kinds.size()));

  // One item per form, scheduled as FSRS schedules Again and then Good.
  const FsrsCard expected =
      ReviewCard(ReviewCard(FsrsCard{}, kJan15, Rating::Again), kJan15 + 3 * kMillisecondsPerDay, Rating::Good);
  std::vector<StoredItem> items = store.Items();
  ASSERT_EQ(items.size(), 2u);
  std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.Infinitive > b.Infinitive; });
  EXPECT_EQ(items[0].Infinitive, "un-sträichen");
  EXPECT_EQ(items[0].Person, "3. Pers. singulier, f");
  EXPECT_EQ(items[0].Number, "singulier");
  EXPECT_EQ(items[0].PersonIndex, 3);
  EXPECT_EQ(items[0].Gender, "f");
  EXPECT_EQ(items[0].Card, expected);
  EXPECT_EQ(items[1].Card, ReviewCard(FsrsCard{}, kJan15 + 3 * kMillisecondsPerDay, Rating::Good));
}

TEST_F(StoreTest, KeepsTheTypedTextExactlyAsTyped) {
  const std::string typed[] = {
      "si huet 'ugestrach'",
      "'); DROP TABLE answers;--",
      "\"; DELETE FROM items; --",
      "?1 ?2 :name @x $y",
      "100% \\ _ \t tab",
      "\xff\xfe odd \xc3 bytes \x80",
      "",
  };
  ProgressStore store(clock);
  store.Open(path);
  const Question q = Form(kKafen, "Perfekt", "pluriel", 2);
  for (const std::string& text : typed) ASSERT_TRUE(store.Record(Wrong(q, text))) << text;

  Database db = Database::Open(path);
  Statement rows = db.Prepare("SELECT typed, typeof(typed) FROM answers ORDER BY id");
  for (const std::string& text : typed) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), text);
    EXPECT_EQ(rows.Text(1), "text");
  }
  EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM items"), 1);
}

TEST_F(StoreTest, OpensAStoreOfVersionOneWithItsData) {
  std::filesystem::create_directories(folder / "Quirbel2");
  Database::Open(path).Execute(ReadBytes(QUIRBEL_STORE_V1).c_str());
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  ASSERT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  EXPECT_EQ(store.Settings().at("questions"), "25");
  std::vector<StoredItem> items = store.Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::NRule);

  // The learner's earlier answers go on from their stored schedule.
  const Question kafen = Form(kKafen, "Perfekt", "singulier", 1);
  const FsrsCard stored =
      std::find_if(items.begin(), items.end(), [](auto& item) { return item.Infinitive == "kafen"; })->Card;
  ASSERT_TRUE(store.Record(Right(kafen)));
  items = store.Items();
  const auto after = std::find_if(items.begin(), items.end(), [](auto& item) { return item.Infinitive == "kafen"; });
  EXPECT_EQ(after->Card, ReviewCard(stored, kJan15, Rating::Good));
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 3);
  EXPECT_EQ(Count(path, "PRAGMA user_version"), kStoreVersion);
}

struct BrokenCase {
  const char* name;
  std::string (*make)(const std::string& goodStore);
  StoreNotice notice;
};

// A real store of one answer, for the cases built from one.
std::string GoodStore(const TempFolder& folder, FakeClock& clock) {
  const std::string path = folder / "good.sqlite";
  {
    ProgressStore store(clock);
    store.Open(path);
    store.Record(Right(Form(kKafen, "Partizip")));
  }
  Database::Open(path).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  return ReadBytes(path);
}

const BrokenCase kBrokenCases[] = {
    {"garbage", [](const std::string&) { return std::string(5000, '\x5a'); }, StoreNotice::BrokenMovedAside},
    {"text file", [](const std::string&) { return std::string("ech hu kaaft\n"); }, StoreNotice::BrokenMovedAside},
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2 + 100); },
     StoreNotice::BrokenMovedAside},
    {"header over garbage pages",
     [](const std::string& good) {
       std::string bytes = good;
       for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
       return bytes;
     },
     StoreNotice::BrokenMovedAside},
    {"a header that forbids writing",
     [](const std::string& good) {
       std::string bytes = good;
       bytes[18] = '\x8a';  // the file format's write version: unknown, so SQLite only reads it
       return bytes;
     },
     StoreNotice::BrokenMovedAside},
    {"a newer version",
     [](const std::string& good) {
       std::string bytes = good;
       bytes[60 + 3] = 99;  // user_version, big-endian at offset 60 of the header
       return bytes;
     },
     StoreNotice::NewerMovedAside},
};

TEST_F(StoreTest, MovesABrokenOrNewerStoreAsideAndStartsANewOne) {
  const std::string good = GoodStore(folder, clock);
  std::filesystem::create_directories(folder / "Quirbel2");
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.make(good);
    WriteBytes(path, bytes);
    ProgressStore store(clock);
    const StoreOpening opening = store.Open(path);
    EXPECT_EQ(opening.Notice, c.notice) << opening.Detail;
    EXPECT_EQ(opening.MovedTo, path + ".broken-2024-01-15");
    EXPECT_EQ(ReadBytes(opening.MovedTo), bytes);  // kept as it was
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);
    store.Close();
    std::filesystem::rename(opening.MovedTo, folder / "seen");
  }
}

TEST_F(StoreTest, ForeignDatabasesAndAlteredTablesAreNotTakenForAStore) {
  const char* const foreign[] = {
      "CREATE TABLE notes (text TEXT)",
      "PRAGMA user_version = 1; CREATE TABLE answers (id INTEGER PRIMARY KEY)",
  };
  std::filesystem::create_directories(folder / "Quirbel2");
  for (const char* sql : foreign) {
    SCOPED_TRACE(sql);
    Database::Open(path).Execute(sql);
    ProgressStore store(clock);
    EXPECT_EQ(store.Open(path).Notice, StoreNotice::BrokenMovedAside);
    EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    store.Close();
    std::string error;
    ASSERT_TRUE(RemoveStore(path, error)) << error;
  }
  // A store with something of its own added, a trigger that would refuse every answer.
  { ProgressStore(clock).Open(path); }
  Database::Open(path).Execute("CREATE TRIGGER no BEFORE INSERT ON answers BEGIN SELECT RAISE(FAIL, 'no'); END");
  ProgressStore store(clock);
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::BrokenMovedAside);
  EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
}

TEST_F(StoreTest, NeverOverwritesAStoreMovedAsideTheSameDay) {
  std::filesystem::create_directories(folder / "Quirbel2");
  std::vector<std::string> moved;
  for (const char* bytes : {"first", "second", "third"}) {
    WriteBytes(path, std::string(bytes) + std::string(4096, '!'));
    ProgressStore store(clock);
    moved.push_back(store.Open(path).MovedTo);
  }
  EXPECT_EQ(moved, (std::vector<std::string>{path + ".broken-2024-01-15", path + ".broken-2024-01-15.2",
                                             path + ".broken-2024-01-15.3"}));
  EXPECT_EQ(ReadBytes(moved[1]).substr(0, 6), "second");
}

TEST_F(StoreTest, AFolderOrFileThatCannotBeUsedLeavesTheDrillWithoutSaving) {
  // A file where the folder should be, a folder where the file should be, and a folder
  // in which nobody can make files, not even root.
  WriteBytes(folder / "file", "not a folder");
  std::filesystem::create_directories(folder / "folder.sqlite");
  const std::string paths[] = {folder / "file/progress.sqlite", folder / "folder.sqlite", "/proc/self/progress.sqlite",
                               "/proc/self/Quirbel2/progress.sqlite"};
  for (const std::string& where : paths) {
    SCOPED_TRACE(where);
    ProgressStore store(clock);
    const StoreOpening opening = store.Open(where);
    EXPECT_EQ(opening.Notice, StoreNotice::Unavailable);
    EXPECT_FALSE(opening.Detail.empty());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
    EXPECT_FALSE(store.TakeFailure());  // told once, by the opening
  }
  EXPECT_EQ(ReadBytes(folder / "file"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_empty(folder / "folder.sqlite"));
}

TEST_F(StoreTest, AReadOnlyFolderOrFileLeavesTheDrillWithoutSaving) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes where permissions forbid it";
  namespace fs = std::filesystem;
  fs::create_directories(folder / "Quirbel2");
  fs::permissions(folder / "Quirbel2", fs::perms::owner_read | fs::perms::owner_exec);
  ProgressStore store(clock);
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::Unavailable);
  fs::permissions(folder / "Quirbel2", fs::perms::owner_all);
  { ProgressStore(clock).Open(path); }
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::Unavailable);
  EXPECT_FALSE(store.IsOpen());
}

TEST_F(StoreTest, AFailureWhileRecordingClosesTheStoreAndIsToldOnce) {
  ProgressStore store(clock);
  store.Open(path);
  ASSERT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
  Database::Open(path).Execute("DROP TABLE items");
  EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
  EXPECT_FALSE(store.IsOpen());
  // Told by the file's name, not in SQLite's words.
  EXPECT_EQ(store.TakeFailure(), path);
  EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
  EXPECT_FALSE(store.TakeFailure());
  // The failed answer left nothing half-written.
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);
}

// A disk that fills up: the process may write no more than the store holds now, plus a
// little. Run in a child process, since the limit holds for the whole process.
// In the child: records until the file may grow no more, then checks what is left.
[[noreturn]] void FillTheDisk(const std::string& path, FakeClock& clock) {
  ProgressStore store(clock);
  store.Open(path);
  store.Record(Right(Form(kKafen, "Partizip")));
  std::signal(SIGXFSZ, SIG_IGN);
  const rlim_t room = std::max(std::filesystem::file_size(path), std::filesystem::file_size(path + "-wal")) + 64 * 1024;
  const rlimit limit{room, room};
  setrlimit(RLIMIT_FSIZE, &limit);
  int recorded = 1;
  const std::string typed(2000, 'x');
  while (recorded < 10000 && store.Record(Wrong(Form(kKafen, "Partizip"), typed))) ++recorded;
  const bool toldOnce = store.TakeFailure().has_value() && !store.TakeFailure().has_value();
  const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &none);
  ProgressStore again(clock);
  const bool reopened = again.Open(path).Notice == StoreNotice::None;
  const bool kept = Count(path, "SELECT count(*) FROM answers") == recorded;
  const bool intact = Database::Open(path).QueryText("PRAGMA integrity_check") == "ok";
  std::exit(toldOnce && reopened && kept && intact && recorded > 1 ? 0 : 1);
}

// A disk that fills up: the files may grow by no more than 64 KiB. In a child
// process, since the limit holds for the whole process.
TEST_F(StoreTest, AFullDiskClosesTheStoreAndKeepsWhatWasRecorded) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FillTheDisk(path, clock), ::testing::ExitedWithCode(0), "");
}

TEST_F(StoreTest, TwoProgramsOnOneStoreBothRecordEveryAnswer) {
  ProgressStore first(clock), second(clock);
  ASSERT_EQ(first.Open(path).Notice, StoreNotice::None);
  ASSERT_EQ(second.Open(path).Notice, StoreNotice::None);
  constexpr int kEach = 150;
  auto drill = [](ProgressStore& store, const Question& q) {
    for (int i = 0; i < kEach; ++i)
      if (!store.Record(Right(q))) return;
  };
  std::thread a(drill, std::ref(first), Form(kKafen, "Partizip"));
  std::thread b(drill, std::ref(second), Form(kGoen, "Partizip"));
  a.join();
  b.join();
  EXPECT_FALSE(first.TakeFailure());
  EXPECT_FALSE(second.TakeFailure());
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 2 * kEach);
  EXPECT_EQ(Count(path, "SELECT sum(reps) FROM items"), 2 * kEach);
}

TEST_F(StoreTest, TwoProgramsStartingTogetherBuildOneStore) {
  std::filesystem::create_directories(folder / "Quirbel2");
  std::vector<StoreOpening> openings(4);
  std::vector<std::unique_ptr<ProgressStore>> stores;
  for (int i = 0; i < 4; ++i) stores.push_back(std::make_unique<ProgressStore>(clock));
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([&, i] { openings[i] = stores[i]->Open(path); });
  for (std::thread& t : threads) t.join();
  for (const StoreOpening& opening : openings) EXPECT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  EXPECT_FALSE(std::filesystem::exists(path + ".broken-2024-01-15"));
}

TEST_F(StoreTest, RemovingDeletesTheStoreAndItsJournalsOnly) {
  ProgressStore store(clock);
  store.Open(path);
  store.Record(Right(Form(kKafen, "Partizip")));
  WriteBytes(path + ".broken-2024-01-01", "kept");
  WriteBytes(folder / "Quirbel2/other.txt", "kept");
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  store.Close();
  std::string error;
  ASSERT_TRUE(RemoveStore(path, error)) << error;
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
  EXPECT_EQ(ReadBytes(path + ".broken-2024-01-01"), "kept");
  EXPECT_EQ(ReadBytes(folder / "Quirbel2/other.txt"), "kept");
  EXPECT_TRUE(RemoveStore(path, error));  // nothing left to remove is no failure

  std::filesystem::create_directories(path + "-wal");
  EXPECT_FALSE(RemoveStore(path, error));
  EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
}

TEST_F(StoreTest, RemembersSettingsAsText) {
  ProgressStore store(clock);
  store.Open(path);
  EXPECT_TRUE(store.Settings().empty());
  EXPECT_TRUE(store.SetSetting("questions", "20"));
  EXPECT_TRUE(store.SetSetting("questions", "25"));
  EXPECT_TRUE(store.SetSetting("it's \"odd\"", "'); DROP TABLE settings;--"));
  store.Close();
  store.Open(path);
  EXPECT_EQ(store.Settings(),
            (std::map<std::string, std::string>{{"questions", "25"}, {"it's \"odd\"", "'); DROP TABLE settings;--"}}));
}

TEST_F(StoreTest, FindsTheMostFrequentMistakeOfTheLastAnswers) {
  ProgressStore store(clock);
  store.Open(path);
  EXPECT_EQ(store.MostFrequentMistake(200), std::nullopt);
  const Question goen = Form(kGoen, "Perfekt", "pluriel", 1);                // mir sinn gaangen
  const Question kafen = Form(kKafen, "Perfekt", "singulier", 1);            // ech hu kaaft
  for (int i = 0; i < 3; ++i) store.Record(Wrong(goen, "mir hu gaangen"));   // the auxiliary
  for (int i = 0; i < 2; ++i) store.Record(Wrong(kafen, "ech hunn kaaft"));  // the n-rule
  store.Record(Right(kafen));
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::Auxiliary);
  EXPECT_EQ(store.MostFrequentMistake(3), MistakeKind::NRule);
  store.Record(Wrong(kafen, "ech hunn kaaft"));
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::Auxiliary);  // a tie: the kind named first
}

}  // namespace
