#pragma once
// Owning wrappers of an SQLite connection and its prepared statements. Every failure
// throws SqliteError with SQLite's code and message; the store catches them at its
// edge, so none reaches a caller of the store.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message, int systemError = 0)
      : std::runtime_error(message), code_(code), systemError_(systemError) {}
  int Code() const { return code_; }  // the extended result code
  int PrimaryCode() const { return code_ & 0xff; }
  int SystemError() const { return systemError_; }  // the errno of a failed file operation, else 0

 private:
  int code_;
  int systemError_;
};

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as in SQL.
  Statement& Bind(int index, const std::string& text);
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  // True while a row is there to read; false when done.
  bool Step();
  // Ready to run again, with the parameters cleared.
  void Reset();

  std::string Text(int column) const;  // the bytes as stored, NUL bytes too
  // The same without a copy, valid until the statement steps or is reset.
  std::string_view TextView(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

class Database {
 public:
  Database() = default;
  ~Database();
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens or creates the file for reading and writing; ":memory:" for a database in memory.
  // A file it makes is its owner's alone (0600), whatever the umask, and so are SQLite's
  // -wal and -shm beside it, which take its mode.
  static Database Open(const std::string& path);

  bool IsOpen() const { return db_ != nullptr; }
  void Close();
  // Runs statements without parameters and drops their rows.
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  // The text in the first column of the first row of a statement without parameters.
  std::string QueryText(const char* sql);
  std::int64_t QueryInteger(const char* sql);
  void SetBusyTimeout(int milliseconds);
  // Whether closing the last connection writes the -wal into the file, as it does unless
  // told otherwise.
  void SetCheckpointOnClose(bool checkpoint);
  // True when the file could only be opened for reading.
  bool IsReadOnly() const;

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

// Resets a kept statement at the end of a use, however the use ends.
class ResetOnExit {
 public:
  explicit ResetOnExit(Statement& statement) : statement_(statement) {}
  ~ResetOnExit() { statement_.Reset(); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  Statement& statement_;
};

// Runs its statements as one write transaction, taken at once so that a second program
// waits for the lock instead of failing later; rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};
