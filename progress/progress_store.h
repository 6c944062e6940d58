#pragma once
// The learner's store: every judged answer and the schedule of every form answered, in
// one SQLite file, kept only with the learner's consent. The caller finds the path.
// Nothing here throws: a store that cannot be used says so once and turns itself off,
// and the drill goes on without it.

#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise/clock.h"
#include "exercise/diagnosis.h"
#include "exercise/exercise_record.h"
#include "progress/sqlite_database.h"
#include "progress/store_files.h"
#include "progress/store_statements.h"
#include "progress/stored_item.h"

// What opening found, for the learner to be told once.
enum class StoreNotice {
  None,
  BrokenMovedAside,  // not a valid store, or one that failed its integrity check
  NewerMovedAside,   // written by a later version of the program
  Unavailable,       // the folder or the file cannot be made or written: nothing is saved
};

struct StoreOpening {
  StoreNotice Notice = StoreNotice::None;
  std::string MovedTo;  // where the old store now is, after it was moved aside
  std::string Detail;   // why, in a few words for the learner (store_problems.h)
};

struct DayTally {
  std::int64_t Day = 0;  // local days since 1970-01-01
  int Asked = 0;
  int Right = 0;
};

struct TenseTally {
  int Asked = 0;
  int Right = 0;
};

struct MistakeTally {
  MistakeKind Kind = MistakeKind::Other;
  int Count = 0;
};

struct VerbWrongAnswers {
  std::string Infinitive;
  int Wrong = 0;  // answers to any of its forms judged wrong, ever
};

// What the progress window shows. The days, tenses and mistakes count the answers of
// the last kSummaryDays calendar days; the due counts follow the learner's days, which
// end at 4:00 local time (local_days.h), the rule the due exercise asks by.
struct ProgressSummary {
  std::vector<DayTally> Days;          // the last 30 local calendar days, oldest first, today last
  std::array<TenseTally, 3> Tenses{};  // Partizip, Perfekt, Plusquamperfekt: asked and right over those days
  std::vector<MistakeTally> Mistakes;  // each kind once per wrong answer over those days, most frequent first
  int DueToday = 0;                    // due before the learner's day ends, overdue ones too
  std::array<int, 7> DueNextDays{};    // due in each of the 7 learner's days after today
  std::int64_t LearnerToday = 0;       // the calendar day the learner's day began on: before 4:00, yesterday
  // At most 10 verbs, the most wrong answers first, none without; all answers ever, not
  // the lapses of the schedule, which leave out a form's first wrong answer.
  std::vector<VerbWrongAnswers> MostWrong;
};

inline constexpr int kSummaryDays = 30;
inline constexpr int kBusyTimeoutMilliseconds = 5000;

class ProgressStore {
 public:
  explicit ProgressStore(const Clock& clock) : clock_(clock) {}
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Opens the store at path, making its folder and the file when missing, in WAL mode
  // (ReadyStorePlace: never through a link). A file that is not a valid store (not a
  // database, failing its integrity check, not our tables) or that a later version wrote
  // is moved aside with its -shm and its -wal as it was (MoveStoreAside), and a new store
  // started; the old one is never overwritten or deleted. Unavailable leaves the store
  // closed.
  StoreOpening Open(const std::string& path);
  void Close();
  bool IsOpen() const { return db_.IsOpen(); }

  // Stores the answer and the new schedule of its form in one transaction, committed
  // before it returns, at the clock's time. False when nothing was stored: the store
  // was closed, or it failed and is closed now. A store whose file was removed or
  // replaced since it was opened fails, rather than writing where nobody reads.
  bool Record(const JudgedAnswer& answer);

  // Why the store failed and was closed since it was opened, once: a few words for the
  // learner (store_problems.h).
  std::optional<std::string> TakeFailure();

  std::vector<StoredItem> Items();
  // The items whose review falls due before time.
  std::vector<StoredItem> ItemsDueBefore(std::int64_t time);
  // The kind of mistake found most often among the last `answers` answers, right ones
  // included; each kind counts once per answer, a tie goes to the kind named first in
  // MistakeKind. Empty without mistakes.
  std::optional<MistakeKind> MostFrequentMistake(int answers);
  // The days shown are the learner's calendar days, each beginning at its own local
  // midnight (TZ respected); the due ones end at 4:00 local time (local_days.h).
  ProgressSummary Summary();

  // Remembered settings as text; the caller chooses the keys. Writing fails as Record does.
  std::map<std::string, std::string> Settings();
  bool SetSetting(const std::string& key, const std::string& value);
  // All of them or, when it fails, none.
  bool SetSettings(const std::map<std::string, std::string>& settings);

 private:
  enum class Found { Ready, Broken, Newer, Unavailable, Busy };
  Found TryOpen(const std::string& path, std::string& detail);
  // TryOpen again while another program holds the lock in a way the busy timeout does
  // not wait for (one switching the journal to WAL), up to that timeout.
  Found TryOpenWhenFree(const std::string& path, std::string& detail);
  // False, and the store failed, when its file is no longer the one at its path.
  bool StillInPlace();
  void Fail(const std::exception& error);
  void FailWith(std::string reason);
  std::vector<StoredItem> ReadItems(Statement& rows);

  const Clock& clock_;
  std::string path_;
  std::optional<FileIdentity> identity_;  // of the file opened at path_
  Database db_;
  std::unique_ptr<StoreStatements> statements_;  // while open
  std::optional<std::string> failure_;
};
