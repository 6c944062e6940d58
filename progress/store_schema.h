#pragma once
// The store's tables, by version. A store carries its version in PRAGMA user_version;
// each step of kStoreMigrations takes a store from one version to the next, so an old
// store is brought up to date and a new one is built by the same steps.

#include <string>

#include "progress/sqlite_database.h"

// Step i (from 0) takes version i to version i + 1. A later version appends a step and
// never edits one: stores of every earlier version exist on the learners' disks.
extern const char* const kStoreMigrations[];
extern const int kStoreVersion;

// Runs the steps from the store's version to kStoreVersion and sets the version; the
// caller holds the transaction, so that an upgrade is done whole or not at all.
void MigrateStore(Database& db, int fromVersion);

// The tables, indexes and their SQL as SQLite keeps them, in a fixed order: a store
// holds ours exactly when this text equals that of a store built from nothing.
std::string SchemaOf(Database& db);

// SchemaOf() of a store built from nothing by the steps up to version.
std::string ExpectedSchema(int version = kStoreVersion);

// "ok", or SQLite's report of what is wrong with the file. A store of a later version is
// left to be judged by its version and reads "ok". Run outside any write transaction:
// in WAL mode the reading holds up no other program's writes.
std::string CheckIntegrity(Database& db);
