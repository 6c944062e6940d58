// The store's files on disk: what is moved aside stays as it was, what is made is the
// learner's alone, and a store that left its place is written no more.

#include "progress/store_files.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "progress/progress_store.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

std::int64_t Count(const std::string& path, const char* sql) { return Database::Open(path).QueryInteger(sql); }

// A database in WAL mode whose pages are still in its -wal: the bytes of both files.
struct WalPair {
  std::string Main, Wal;
};

WalPair InWalMode(const std::string& path, const char* sql) {
  Database db = Database::Open(path);
  db.QueryText("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA wal_autocheckpoint = 0");
  db.Execute(sql);
  return {ReadBytes(path), ReadBytes(path + "-wal")};
}

// A store of one answer, checkpointed into its main file.
std::string GoodStore(const std::string& path, FakeClock& clock) {
  {
    ProgressStore store(clock);
    store.Open(path);
    store.Record(Right(Form(kKafen, "Partizip")));
  }
  Database::Open(path).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  return ReadBytes(path);
}

unsigned Mode(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return 0;
  return status.st_mode & 07777;
}

// The umask for one test, put back after it.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  ~Umask() { umask(before_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t before_;
};

class StoreFilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  FakeClock clock{kJan15};
  const std::string path = folder / "Quirbel2/progress.sqlite";
};

TEST_F(StoreFilesTest, AStoreMovedAsideTakesItsWalAlongAsItWas) {
  const std::string good = GoodStore(folder / "good.sqlite", clock);
  const WalPair foreign =
      InWalMode(folder / "other.sqlite", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')");
  const WalPair own = InWalMode(folder / "own.sqlite", "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
  struct Case {
    const char* name;
    std::string main, wal;
  };
  const Case cases[] = {
      // Read together they are the other database: closing would write it over the answers.
      {"another database's -wal beside the learner's store", good, foreign.Wal},
      // SQLite drops the -wal of an empty file.
      {"a -wal that holds pages beside an empty file", "", own.Wal},
  };
  fs::create_directories(folder / "Quirbel2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.main);
    WriteBytes(path + "-wal", c.wal);
    ProgressStore store(clock);
    const StoreOpening opening = store.Open(path);
    EXPECT_EQ(opening.Notice, StoreNotice::BrokenMovedAside);
    ASSERT_FALSE(opening.MovedTo.empty());
    // Compared as a whole: the bytes of a database are no reading for a test's log.
    EXPECT_TRUE(ReadBytes(opening.MovedTo) == c.main);
    EXPECT_TRUE(ReadBytes(opening.MovedTo + "-wal") == c.wal);
    EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    store.Close();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(opening.MovedTo + suffix);
  }
  // Without the other's -wal the learner's answer is there as it was.
  WriteBytes(folder / "again.sqlite", good);
  EXPECT_EQ(Count(folder / "again.sqlite", "SELECT count(*) FROM answers"), 1);
}

TEST_F(StoreFilesTest, WhatTheStoreMakesIsTheLearnersAloneWhateverTheUmask) {
  const Umask shared(022);
  const std::string deep = folder / "share/Quirbel2/progress.sqlite";
  {
    ProgressStore store(clock);
    ASSERT_EQ(store.Open(deep).Notice, StoreNotice::None);
    ASSERT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    for (const std::string& made : {folder / "share", folder / "share/Quirbel2"}) EXPECT_EQ(Mode(made), 0700u) << made;
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(Mode(deep + suffix), 0600u) << suffix;
  }
  // The new store that takes the place of one moved aside.
  WriteBytes(deep, std::string(5000, 'x'));
  fs::permissions(deep,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  {
    ProgressStore store(clock);
    ASSERT_EQ(store.Open(deep).Notice, StoreNotice::BrokenMovedAside);
    EXPECT_EQ(Mode(deep), 0600u);
    EXPECT_EQ(Mode(deep + ".broken-2024-01-15"), 0644u);  // moved as it was
  }
  // A folder the learner made is left as they made it; the store in it is theirs alone.
  fs::create_directories(folder / "mine");
  fs::permissions(folder / "mine", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  ProgressStore store(clock);
  ASSERT_EQ(store.Open(folder / "mine/progress.sqlite").Notice, StoreNotice::None);
  EXPECT_EQ(Mode(folder / "mine"), 0750u);
  EXPECT_EQ(Mode(folder / "mine/progress.sqlite"), 0600u);
}

TEST_F(StoreFilesTest, AStoreThatLeftItsPlaceIsWrittenNoMore) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"removed by another program",
       [&] {
         std::string error;
         RemoveStore(path, error);
       }},
      {"removed and started anew by another program",
       [&] {
         std::string error;
         RemoveStore(path, error);
         ProgressStore other(clock);
         other.Open(path);
         other.Record(Right(Form(kGoen, "Partizip")));
       }},
      {"moved away by hand", [&] { fs::rename(path, folder / "Quirbel2/kept.sqlite"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressStore store(clock);
    ASSERT_EQ(store.Open(path).Notice, StoreNotice::None);
    ASSERT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    c.change();
    const bool anew = fs::exists(path);
    EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.TakeFailure(), path + " gouf geläscht");
    EXPECT_FALSE(store.SetSetting("questions", "9"));
    EXPECT_FALSE(store.TakeFailure());
    EXPECT_EQ(fs::exists(path), anew);  // nothing made again in its place
    if (anew) {
      EXPECT_EQ(Count(path, "SELECT count(*) FROM answers WHERE infinitive = 'kafen'"), 0);
    }
    std::string error;
    fs::remove(folder / "Quirbel2/kept.sqlite");
    ASSERT_TRUE(RemoveStore(path, error)) << error;
  }
  // The first write after the change may be a setting.
  ProgressStore store(clock);
  store.Open(path);
  std::string error;
  RemoveStore(path, error);
  EXPECT_FALSE(store.SetSetting("questions", "9"));
  EXPECT_EQ(store.TakeFailure(), path + " gouf geläscht");
}

}  // namespace
