/*
 * Keeps answers, schedules and settings in one SQLite file. Open judges the file, moves a broken
 * or newer one aside and tries once more with a new one. After that the reading and writing
 * methods go through the prepared statements_ and do nothing on a closed store. An exception in
 * them ends in Fail, which closes the store and keeps the reason for TakeFailure. Writers also
 * check first that the file is still in place, and write inside a transaction.
 */
#include "progress_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <utility>

#include "progress/form_codes.h"
#include "progress/mistake_codes.h"
#include "progress/store_files.h"
#include "progress/store_problems.h"
#include "progress/store_schema.h"

namespace {

// Codes that blame the disk, the rights, memory or a lock rather than the file's content, so that
// TryOpen does not have a store moved aside for them. A code not listed, such as SQLITE_CORRUPT or
// SQLITE_NOTADB, counts against the file.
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

// Negative counts become 0. Stopping at half of the int range leaves room to count on without
// overflow: with a 32-bit int, 3000000000 becomes 1073741823.
int ClampedCount(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max() / 2));
}

// The columns state .. learning_steps from `first` on; a value no review gives is left
// to ReviewCard, which starts such a card again.
FsrsCard ReadCard(const Statement& row, int first) {
  FsrsCard card;
  const std::int64_t state = row.Integer(first);
  // Checked before the cast, so that a stored 7 becomes New instead of a state without a name.
  card.State = state >= 0 && state <= 3 ? static_cast<CardState>(state) : CardState::New;
  card.Stability = row.Real(first + 1);
  card.Difficulty = row.Real(first + 2);
  card.Due = row.Integer(first + 3);
  card.LastReview = row.Integer(first + 4);
  card.Reps = ClampedCount(row.Integer(first + 5));
  card.Lapses = ClampedCount(row.Integer(first + 6));
  card.LearningSteps = ClampedCount(row.Integer(first + 7));
  return card;
}

// A row of the item columns of StoreStatements, the codes read back into a question's words.
StoredItem ReadItem(const Statement& row) {
  StoredItem item;
  item.Infinitive = row.Text(0);
  item.Tense = TenseOfCode(row.Text(1)).value_or("");
  item.Person = row.Text(2);
  if (const std::optional<CodedPerson> person = PersonOfCode(item.Person)) {
    item.Number = person->Number;
    item.PersonIndex = person->Person;
    item.Gender = person->Gender;
  } else {
    // Marks a person code that could not be read. The row is still returned, with the raw text
    // left in Person.
    item.PersonIndex = -1;
  }
  item.Card = ReadCard(row, 3);
  return item;
}

}  // namespace

StoreOpening ProgressStore::Open(const std::string& path) {
  Close();
  // An earlier failure is forgotten here, so TakeFailure speaks only of the store opened last.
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
    // The connection has to let go of the file before it is moved. TryOpen has switched off the
    // checkpoint if a -wal was there, so closing leaves that journal unmerged.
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
    // A separate text, so that opening.Detail still tells why the old store was moved when the new
    // one opens well.
    std::string detail;
    found = TryOpenWhenFree(path, detail);
    // A second Broken or Newer is not moved aside again; the store is then just unavailable, while
    // MovedTo still names where the old one went.
    if (found != Found::Ready) {
      opening.Notice = StoreNotice::Unavailable;
      opening.Detail = detail;
    }
  }
  if (found != Found::Ready) {
    Close();
    opening.Notice = StoreNotice::Unavailable;
  } else {
    // Taken only now, since the file may have been created or replaced during opening.
    // StillInPlace compares against it before each write.
    identity_ = IdentityAt(path);
  }
  return opening;
}

ProgressStore::Found ProgressStore::TryOpenWhenFree(const std::string& path, std::string& detail) {
  // The steady clock keeps the wait right even if the system time is changed meanwhile.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
  for (;;) {
    const Found found = TryOpen(path, detail);
    if (found != Found::Busy) return found;
    // A busy TryOpen may leave its connection open, so it is dropped before the next try. The
    // deadline is looked at after the attempt, which gives even a late start one full try.
    Close();
    if (std::chrono::steady_clock::now() >= until) return Found::Unavailable;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ProgressStore::Found ProgressStore::TryOpen(const std::string& path, std::string& detail) {
  std::error_code error;
  // On an error file_size returns the largest value, which is above 0, hence the second test. An
  // empty file counts as not existing, so an SQLite error on it is not taken as proof of a broken
  // store.
  const bool existed = std::filesystem::file_size(path, error) > 0 && !error;
  // Asked before Database::Open, which would create the missing file and hide that only its
  // journal was left.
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
    // The whole file is read before the write lock is taken: in WAL mode a reader does
    // not hold up another program's writes, however long a big store takes.
    if (CheckIntegrity(db_) != "ok") {
      detail = kDamagedStore;
      return Found::Broken;
    }
    // Opened for writing, yet read-only once read: the file's header forbids writing.
    if (db_.IsReadOnly()) {
      detail = kDamagedStore;
      return Found::Broken;
    }
    // Judged and built under the write lock, in one look: a second program starting at
    // the same moment may be building the store. Nothing is written before the judgement,
    // so that a file moved aside stays as it was.
    {
      // Each return from this block without Commit rolls back through the destructor, also for a
      // store already up to date, which needs nothing written.
      WriteTransaction transaction(db_);
      if (db_.QueryText("PRAGMA encoding") != "UTF-8") {
        detail = kForeignStore;
        return Found::Broken;
      }
      // SQLite gives 0 for a file just created, so a new store is compared with ExpectedSchema(0)
      // like one of that version.
      const std::int64_t version = db_.QueryInteger("PRAGMA user_version");
      if (version > kStoreVersion) return Found::Newer;
      if (version < 0 || SchemaOf(db_) != ExpectedSchema(static_cast<int>(version))) {
        detail = kForeignStore;
        return Found::Broken;
      }
      if (version < kStoreVersion) {
        MigrateStore(db_, static_cast<int>(version));
        transaction.Commit();
      }
    }
    // Done after the transaction has ended, because SQLite cannot switch to WAL inside one.
    db_.QueryText("PRAGMA journal_mode = WAL");
    // In WAL mode a commit survives the program being killed; only a power cut may
    // lose the last ones, and never corrupts the file.
    db_.Execute("PRAGMA synchronous = NORMAL");
    // Prepared last, since SQLite compiles a statement only against tables that exist, and
    // MigrateStore may just have made them.
    statements_ = std::make_unique<StoreStatements>(db_);
    // The store is accepted, so closing may write its -wal back into the file again.
    db_.SetCheckpointOnClose(true);
    return Found::Ready;
  } catch (const SqliteError& e) {
    detail = SqliteProblem(path, e);
    // A lock says nothing about the file, so it is sorted out before the verdict and leads to
    // another try.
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
  // Statements go before the connection: sqlite3_close_v2 would otherwise keep it alive until the
  // last of them is finalized.
  statements_.reset();
  db_.Close();
}

void ProgressStore::Fail(const std::exception& error) {
  const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
  FailWith(sqlite ? SqliteProblem(path_, *sqlite) : path_);
}

void ProgressStore::FailWith(std::string reason) {
  Close();
  // The first reason stays until it is taken or the store is opened again.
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
    const std::string tense = TenseCode(q.Tense);
    const std::string person = PersonCode(q.Number, q.Person, q.Gender);
    // Read once, so that the answer and the review of its card carry the same time.
    const std::int64_t now = clock_.NowMilliseconds();
    StoreStatements& s = *statements_;
    // Begun before the card is read: with the write lock held, no other program can review the
    // same form between the read and the upsert, and neither review is lost.
    WriteTransaction transaction(db_);

    // Stays a default card when the form has no row yet, that is, at its first answer.
    FsrsCard card;
    {
      const ResetOnExit done(s.SelectItem);
      s.SelectItem.Bind(1, q.Verb.Infinitive).Bind(2, tense).Bind(3, person);
      if (s.SelectItem.Step()) card = ReadItem(s.SelectItem).Card;
    }
    // Only two ratings are used: a right answer is Good and a wrong one Again.
    card = ReviewCard(card, now, answer.Right ? Rating::Good : Rating::Again);
    {
      const ResetOnExit done(s.InsertAnswer);
      s.InsertAnswer.Bind(1, now).Bind(2, q.Verb.Infinitive).Bind(3, tense).Bind(4, person);
      s.InsertAnswer.Bind(5, answer.Typed).Bind(6, q.ExpectedAnswer).Bind(7, std::int64_t{answer.Right ? 1 : 0});
      s.InsertAnswer.Bind(8, answer.Right ? std::string() : MistakeCodes(answer.Mistake));
      s.InsertAnswer.Step();
    }
    {
      const ResetOnExit done(s.UpsertItem);
      s.UpsertItem.Bind(1, q.Verb.Infinitive).Bind(2, tense).Bind(3, person);
      s.UpsertItem.Bind(4, std::int64_t{static_cast<int>(card.State)}).Bind(5, card.Stability);
      s.UpsertItem.Bind(6, card.Difficulty).Bind(7, card.Due).Bind(8, card.LastReview);
      s.UpsertItem.Bind(9, std::int64_t{card.Reps}).Bind(10, std::int64_t{card.Lapses});
      s.UpsertItem.Bind(11, std::int64_t{card.LearningSteps}).Bind(12, std::int64_t{answer.Right ? 0 : 1});
      s.UpsertItem.Step();
    }
    transaction.Commit();
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}

// Runs a statement whose parameters are already bound. A failure halfway drops the rows read so
// far, so the caller gets all or none.
std::vector<StoredItem> ProgressStore::ReadItems(Statement& rows) {
  std::vector<StoredItem> items;
  try {
    // Lives inside the try, so it is destroyed before the handler runs. Declared outside, it would
    // reset a statement that Fail has already destroyed.
    const ResetOnExit done(rows);
    while (rows.Step()) items.push_back(ReadItem(rows));
  } catch (const std::exception& e) {
    Fail(e);
    items.clear();
  }
  return items;
}

std::vector<StoredItem> ProgressStore::Items() {
  if (!IsOpen()) return {};
  return ReadItems(statements_->SelectItems);
}

std::vector<StoredItem> ProgressStore::ItemsDueBefore(std::int64_t time) {
  if (!IsOpen()) return {};
  try {
    statements_->SelectDueItems.Bind(1, time);
  } catch (const std::exception& e) {
    Fail(e);
    return {};
  }
  return ReadItems(statements_->SelectDueItems);
}

std::optional<MistakeKind> ProgressStore::MostFrequentMistake(int answers) {
  if (!IsOpen()) return std::nullopt;
  // One slot for each kind, with the enumerator's value as index. Other has to stay the last
  // enumerator, or a later kind would index past the end.
  std::array<std::int64_t, static_cast<std::size_t>(MistakeKind::Other) + 1> counts{};
  try {
    Statement& rows = statements_->RecentMistakes;
    const ResetOnExit done(rows);
    rows.Bind(1, std::int64_t{answers});
    while (rows.Step())
      for (MistakeKind kind : MistakesOfCodes(rows.Text(0))) ++counts[static_cast<std::size_t>(kind)];
  } catch (const std::exception& e) {
    Fail(e);
    return std::nullopt;
  }
  const auto most = std::max_element(counts.begin(), counts.end());  // the first of equals
  if (*most == 0) return std::nullopt;
  // The position is the kind again: counts of 0, 2, 5, 5 give the kind with value 2.
  return static_cast<MistakeKind>(most - counts.begin());
}

std::map<std::string, std::string> ProgressStore::Settings() {
  std::map<std::string, std::string> settings;
  if (!IsOpen()) return settings;
  try {
    Statement& rows = statements_->SelectSettings;
    const ResetOnExit done(rows);
    while (rows.Step()) settings[rows.Text(0)] = rows.Text(1);
  } catch (const std::exception& e) {
    Fail(e);
    settings.clear();
  }
  return settings;
}

bool ProgressStore::SetSetting(const std::string& key, const std::string& value) { return SetSettings({{key, value}}); }

bool ProgressStore::SetSettings(const std::map<std::string, std::string>& settings) {
  if (!IsOpen() || !StillInPlace()) return false;
  try {
    Statement& upsert = statements_->UpsertSetting;
    WriteTransaction transaction(db_);
    for (const auto& [key, value] : settings) {
      // Resets the one prepared statement after each pair, so that it can be bound and run for the
      // next.
      const ResetOnExit done(upsert);
      upsert.Bind(1, key).Bind(2, value);
      upsert.Step();
    }
    transaction.Commit();
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}
