#pragma once
// Why the store cannot be used, as the learner reads it inside a sentence of ours:
// short, in Luxembourgish, naming the file or folder to look at, never SQLite's report.

#include <string>

#include "progress/sqlite_database.h"

extern const char* const kDamagedStore;  // not a database, or one failing its check
extern const char* const kForeignStore;  // a database, but not this program's
extern const char* const kFullDisk;

// A file or folder that could not be made, renamed or removed, by the errno of the
// failure. Being refused names the folder that holds it: that is what changes.
std::string ChangeProblem(const std::string& path, int systemError);
// What stands at a path instead of a store's file or folder.
std::string IsAFolder(const std::string& path);
std::string IsNotAFolder(const std::string& path);
std::string IsALink(const std::string& path);
std::string CannotBeChanged(const std::string& path);
// The store's file that was opened is gone from its path.
std::string WasRemoved(const std::string& path);
// A failure of SQLite on the store at path.
std::string SqliteProblem(const std::string& path, const SqliteError& error);
