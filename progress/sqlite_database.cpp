/*
 * Wraps SQLite's C interface in owning types: Database holds the connection, Statement one
 * prepared statement, and WriteTransaction a transaction that is rolled back unless committed.
 * Failing result codes become SqliteError through Check and Fail. A WriteTransaction refers to its
 * Database, which has to outlive it.
 */
#include "sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// With a handle, the details come from the connection's last error, so no other call on it may
// come between the failure and this one.
[[noreturn]] void Fail(sqlite3* db, int code) {
  if (!db) throw SqliteError(code, sqlite3_errstr(code));
  throw SqliteError(sqlite3_extended_errcode(db), sqlite3_errmsg(db), sqlite3_system_errno(db));
}

// SQLite makes a new file with the umask's mode; made here first, it is the owner's alone.
// Any failure is left for SQLite to meet and report.
void MakePrivateFile(const std::string& path) {
  if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0) return;
  // O_EXCL makes this fail for a file that exists, whose rights thus stay as they are. SQLite
  // accepts the new empty file as an empty database.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  // The umask may have taken rights from the mode given to open: 0277 would leave 0400, which the
  // owner could not write.
  fchmod(file, S_IRUSR | S_IWUSR);
  ::close(file);
}

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) Fail(db, code);
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  Check(db, sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
  // SQLite reports success but gives no statement for text that is blank or only a comment.
  if (!statement_) throw SqliteError(SQLITE_MISUSE, "empty statement");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is finalized first, or it would leak.
    sqlite3_finalize(statement_);
    db_ = std::exchange(other.db_, nullptr);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

Statement& Statement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string may be gone before Step.
  // Parameters count from 1, columns from 0.
  Check(db_, sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Check(db_, sqlite3_bind_int64(statement_, index, value));
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  Check(db_, sqlite3_bind_double(statement_, index, value));
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(db_, code);
}

// The result of sqlite3_reset only repeats an error Step has already thrown. The bindings are
// cleared because a reset alone keeps them, and a value from the last run could slip into the
// next.
void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::string Statement::Text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  // Asked after the text: sqlite3_column_text may convert the value, and the size has to be that
  // of the converted bytes.
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

// The view points into SQLite's own memory and holds only until the next Step or Reset, or the
// statement's end. Use Text for anything kept longer.
std::string_view Statement::TextView(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string_view();
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::~Database() { Close(); }

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

Database Database::Open(const std::string& path) {
  MakePrivateFile(path);
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database opened(db);  // closes the handle SQLite gives even on failure
  if (code != SQLITE_OK) Fail(db, code);
  sqlite3_extended_result_codes(db, 1);
  return opened;
}

void Database::Close() {
  // Statements are finalized by their owners first; close_v2 waits for any left.
  sqlite3_close_v2(db_);
  // Makes a second Close harmless, as sqlite3_close_v2 ignores a null handle.
  db_ = nullptr;
}

void Database::Execute(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return;
  // Copied before sqlite3_free releases the message.
  const std::string text = message ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  throw SqliteError(sqlite3_extended_errcode(db_), text);
}

Statement Database::Prepare(const char* sql) { return Statement(db_, sql); }

std::string Database::QueryText(const char* sql) {
  Statement statement(db_, sql);
  return statement.Step() ? statement.Text(0) : std::string();
}

std::int64_t Database::QueryInteger(const char* sql) {
  Statement statement(db_, sql);
  return statement.Step() ? statement.Integer(0) : 0;
}

void Database::SetBusyTimeout(int milliseconds) { Check(db_, sqlite3_busy_timeout(db_, milliseconds)); }

void Database::SetCheckpointOnClose(bool checkpoint) {
  Check(db_, sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr));
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

// IMMEDIATE takes the write lock at once, so a busy store shows here and not halfway through the
// work. If this throws, the destructor does not run, and nothing is rolled back that never began.
WriteTransaction::WriteTransaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

WriteTransaction::~WriteTransaction() {
  if (!open_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (const SqliteError&) {
    // SQLite has already rolled back after errors such as a full disk.
  }
}

void WriteTransaction::Commit() {
  db_.Execute("COMMIT");
  // Reached only if COMMIT succeeded; after a failed one the destructor still rolls back.
  open_ = false;
}
