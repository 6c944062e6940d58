#include "progress_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <utility>

#include "exercise/mistake_labels.h"
#include "progress/mistake_codes.h"
#include "progress/store_files.h"
#include "progress/store_problems.h"
#include "progress/store_schema.h"

namespace {

bool IsEnvironmentFailure(int primaryCode) {
  switch (primaryCode) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

int ClampedCount(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max() / 2));
}

// The columns state .. lapses from `first` on; a value no review gives is left to
// ReviewCard, which starts such a card again.
FsrsCard ReadCard(const Statement& row, int first) {
  FsrsCard card;
  const std::int64_t state = row.Integer(first);
  card.State = state >= 0 && state <= 3 ? static_cast<CardState>(state) : CardState::New;
  card.Stability = row.Real(first + 1);
  card.Difficulty = row.Real(first + 2);
  card.Due = row.Integer(first + 3);
  card.LastReview = row.Integer(first + 4);
  card.Reps = ClampedCount(row.Integer(first + 5));
  card.Lapses = ClampedCount(row.Integer(first + 6));
  return card;
}

}  // namespace

StoreOpening ProgressStore::Open(const std::string& path) {
  Close();
  failure_.reset();
  path_ = path;
  StoreOpening opening;
  if (std::optional<std::string> problem = ReadyStorePlace(path)) {
    opening.Notice = StoreNotice::Unavailable;
    opening.Detail = *problem;
    return opening;
  }

  Found found = TryOpenWhenFree(path, opening.Detail);
  if (found == Found::Broken || found == Found::Newer) {
    Close();
    std::string moveError;
    const std::optional<std::string> movedTo = MoveStoreAside(path, clock_.NowMilliseconds(), moveError);
    if (!movedTo) {
      opening.Notice = StoreNotice::Unavailable;
      opening.Detail = moveError;
      return opening;
    }
    opening.Notice = found == Found::Broken ? StoreNotice::BrokenMovedAside : StoreNotice::NewerMovedAside;
    opening.MovedTo = *movedTo;
    std::string detail;
    found = TryOpenWhenFree(path, detail);
    if (found != Found::Ready) {
      opening.Notice = StoreNotice::Unavailable;
      opening.Detail = detail;
    }
  }
  if (found != Found::Ready) {
    Close();
    opening.Notice = StoreNotice::Unavailable;
  } else {
    identity_ = IdentityAt(path);
  }
  return opening;
}

ProgressStore::Found ProgressStore::TryOpenWhenFree(const std::string& path, std::string& detail) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
  for (;;) {
    const Found found = TryOpen(path, detail);
    if (found != Found::Busy) return found;
    Close();
    if (std::chrono::steady_clock::now() >= until) return Found::Unavailable;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ProgressStore::Found ProgressStore::TryOpen(const std::string& path, std::string& detail) {
  std::error_code error;
  const bool existed = std::filesystem::file_size(path, error) > 0 && !error;
  if (HasJournalWithoutStore(path)) {
    detail = kDamagedStore;
    return Found::Broken;
  }
  const bool hadJournal = std::filesystem::exists(path + "-wal", error);
  try {
    db_ = Database::Open(path);
    // Until the store is judged, closing must not write a -wal that was there into a
    // file that may be moved aside.
    db_.SetCheckpointOnClose(!hadJournal);
    db_.SetBusyTimeout(kBusyTimeoutMilliseconds);
    if (db_.IsReadOnly()) {
      detail = CannotBeChanged(path);
      return Found::Unavailable;
    }
    // Judged and built under the write lock, in one look: a second program starting at
    // the same moment may be building the store. Nothing is written before the judgement,
    // so that a file moved aside stays as it was.
    {
      WriteTransaction transaction(db_);
      if (db_.QueryText("PRAGMA encoding") != "UTF-8") {
        detail = kForeignStore;
        return Found::Broken;
      }
      const std::int64_t version = db_.QueryInteger("PRAGMA user_version");
      if (version > kStoreVersion) return Found::Newer;
      if (db_.QueryText("PRAGMA integrity_check") != "ok") {
        detail = kDamagedStore;
        return Found::Broken;
      }
      if (version < 0 || SchemaOf(db_) != ExpectedSchema(static_cast<int>(version))) {
        detail = kForeignStore;
        return Found::Broken;
      }
      if (version < kStoreVersion) {
        MigrateStore(db_, static_cast<int>(version));
        transaction.Commit();
      }
    }
    db_.QueryText("PRAGMA journal_mode = WAL");
    // In WAL mode a commit survives the program being killed; only a power cut may
    // lose the last ones, and never corrupts the file.
    db_.Execute("PRAGMA synchronous = NORMAL");
    selectItem_ = db_.Prepare(
        "SELECT state, stability, difficulty, due, last_review, reps, lapses FROM items "
        "WHERE infinitive = ?1 AND tense = ?2 AND person = ?3");
    insertAnswer_ = db_.Prepare(
        "INSERT INTO answers (answered_at, infinitive, tense, person, typed, expected, correct, mistakes) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insertMistake_ = db_.Prepare("INSERT INTO answer_mistakes (answer_id, kind) VALUES (?1, ?2)");
    upsertItem_ = db_.Prepare(
        "INSERT INTO items (infinitive, tense, person, number, person_index, gender, state, stability, difficulty, "
        "due, last_review, reps, lapses) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
        "ON CONFLICT (infinitive, tense, person) DO UPDATE SET number = ?4, person_index = ?5, gender = ?6, "
        "state = ?7, stability = ?8, difficulty = ?9, due = ?10, last_review = ?11, reps = ?12, lapses = ?13");
    db_.SetCheckpointOnClose(true);
    return Found::Ready;
  } catch (const SqliteError& e) {
    detail = SqliteProblem(path, e);
    if (e.PrimaryCode() == SQLITE_BUSY || e.PrimaryCode() == SQLITE_LOCKED) return Found::Busy;
    // Opened for writing, yet refused as read-only: the file's header forbids writing.
    const bool broken = existed && (e.Code() == SQLITE_READONLY || !IsEnvironmentFailure(e.PrimaryCode()));
    if (broken) detail = kDamagedStore;
    return broken ? Found::Broken : Found::Unavailable;
  } catch (const std::exception&) {
    detail = path;
    return Found::Unavailable;
  }
}

void ProgressStore::Close() {
  selectItem_ = Statement();
  insertAnswer_ = Statement();
  insertMistake_ = Statement();
  upsertItem_ = Statement();
  db_.Close();
}

void ProgressStore::Fail(const std::exception& error) {
  const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
  FailWith(sqlite ? SqliteProblem(path_, *sqlite) : path_);
}

void ProgressStore::FailWith(std::string reason) {
  Close();
  if (!failure_) failure_ = std::move(reason);
}

bool ProgressStore::StillInPlace() {
  if (IdentityAt(path_) == identity_) return true;
  FailWith(WasRemoved(path_));
  return false;
}

std::optional<std::string> ProgressStore::TakeFailure() { return std::exchange(failure_, std::nullopt); }

bool ProgressStore::Record(const JudgedAnswer& answer) {
  if (!IsOpen() || !StillInPlace()) return false;
  try {
    const Question& q = answer.Asked;
    const std::string person = PersonOf(q.Description);
    const std::int64_t now = clock_.NowMilliseconds();
    WriteTransaction transaction(db_);

    FsrsCard card;
    selectItem_.Reset();
    selectItem_.Bind(1, q.Verb.Infinitive).Bind(2, q.Tense).Bind(3, person);
    if (selectItem_.Step()) card = ReadCard(selectItem_, 0);
    selectItem_.Reset();
    card = ReviewCard(card, now, answer.Right ? Rating::Good : Rating::Again);

    insertAnswer_.Reset();
    insertAnswer_.Bind(1, now).Bind(2, q.Verb.Infinitive).Bind(3, q.Tense).Bind(4, person);
    insertAnswer_.Bind(5, answer.Typed).Bind(6, q.ExpectedAnswer).Bind(7, std::int64_t{answer.Right ? 1 : 0});
    insertAnswer_.Bind(8, answer.Right ? std::string() : JoinedLabels(answer.Mistake));
    insertAnswer_.Step();
    const std::int64_t answerId = sqlite3_last_insert_rowid(db_.Handle());
    if (!answer.Right) {
      for (MistakeKind kind : answer.Mistake.Kinds) {
        insertMistake_.Reset();
        insertMistake_.Bind(1, answerId).Bind(2, MistakeCode(kind));
        insertMistake_.Step();
      }
    }

    upsertItem_.Reset();
    upsertItem_.Bind(1, q.Verb.Infinitive).Bind(2, q.Tense).Bind(3, person).Bind(4, q.Number);
    upsertItem_.Bind(5, std::int64_t{q.Person}).Bind(6, q.Gender).Bind(7, std::int64_t{static_cast<int>(card.State)});
    upsertItem_.Bind(8, card.Stability).Bind(9, card.Difficulty).Bind(10, card.Due).Bind(11, card.LastReview);
    upsertItem_.Bind(12, std::int64_t{card.Reps}).Bind(13, std::int64_t{card.Lapses});
    upsertItem_.Step();

    transaction.Commit();
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}

std::vector<StoredItem> ProgressStore::Items() {
  std::vector<StoredItem> items;
  if (!IsOpen()) return items;
  try {
    Statement row = db_.Prepare(
        "SELECT infinitive, tense, person, number, person_index, gender, "
        "state, stability, difficulty, due, last_review, reps, lapses FROM items");
    while (row.Step()) {
      StoredItem item;
      item.Infinitive = row.Text(0);
      item.Tense = row.Text(1);
      item.Person = row.Text(2);
      item.Number = row.Text(3);
      item.PersonIndex = static_cast<int>(std::clamp<std::int64_t>(row.Integer(4), -1, 4));
      item.Gender = row.Text(5);
      item.Card = ReadCard(row, 6);
      items.push_back(std::move(item));
    }
  } catch (const std::exception& e) {
    Fail(e);
    items.clear();
  }
  return items;
}

std::optional<MistakeKind> ProgressStore::MostFrequentMistake(int answers) {
  if (!IsOpen()) return std::nullopt;
  std::array<std::int64_t, static_cast<std::size_t>(MistakeKind::Other) + 1> counts{};
  try {
    Statement row = db_.Prepare(
        "SELECT kind, count(DISTINCT answer_id) FROM answer_mistakes "
        "WHERE answer_id IN (SELECT id FROM answers ORDER BY id DESC LIMIT ?1) GROUP BY kind");
    row.Bind(1, std::int64_t{answers});
    while (row.Step())
      if (const std::optional<MistakeKind> kind = MistakeOfCode(row.Text(0)))
        counts[static_cast<std::size_t>(*kind)] = row.Integer(1);
  } catch (const std::exception& e) {
    Fail(e);
    return std::nullopt;
  }
  const auto most = std::max_element(counts.begin(), counts.end());  // the first of equals
  if (*most == 0) return std::nullopt;
  return static_cast<MistakeKind>(most - counts.begin());
}

std::map<std::string, std::string> ProgressStore::Settings() {
  std::map<std::string, std::string> settings;
  if (!IsOpen()) return settings;
  try {
    Statement row = db_.Prepare("SELECT key, value FROM settings");
    while (row.Step()) settings[row.Text(0)] = row.Text(1);
  } catch (const std::exception& e) {
    Fail(e);
    settings.clear();
  }
  return settings;
}

bool ProgressStore::SetSetting(const std::string& key, const std::string& value) {
  if (!IsOpen() || !StillInPlace()) return false;
  try {
    Statement upsert =
        db_.Prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    upsert.Bind(1, key).Bind(2, value);
    upsert.Step();
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}
