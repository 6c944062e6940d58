#pragma once
// The files of a store on disk: the database and SQLite's -wal and -shm files beside it.

#include <cstdint>
#include <optional>
#include <string>

// "2024-01-15", the UTC date of a time in milliseconds since the epoch.
std::string UtcDate(std::int64_t milliseconds);

// Readies the place of the store at path before SQLite opens it: makes the missing
// folders on the way, each its owner's alone (0700) whatever the umask, and leaves
// those that are there as they are. Nothing is made or written when a link or a folder
// stands where the store or its -wal or -shm belongs. Why the store cannot be kept
// there, for the learner; empty when it can.
std::optional<std::string> ReadyStorePlace(const std::string& path);

// An empty file at path, which is no store yet.
bool IsEmptyFile(const std::string& path);
// An empty file at path and a -wal beside it that holds something: SQLite would drop
// such a -wal as a leftover, so it is kept as a broken store instead.
bool HasJournalWithoutStore(const std::string& path);

// Renames the store and its -wal and -shm files to path + ".broken-" + the UTC date of
// now, with ".2", ".3"... added when a store was already moved aside under that name,
// so that nothing is ever overwritten. The new name of the store; empty when it could
// not be moved (error says why, for the learner), and then nothing was renamed.
std::optional<std::string> MoveStoreAside(const std::string& path, std::int64_t now, std::string& error);

// Deletes the store and its -wal and -shm files, and nothing else: a link or a folder in
// their place stays. True when none of them is left; else error says why, for the learner.
bool RemoveStore(const std::string& path, std::string& error);

// Which file a path leads to: the same while these are the same.
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
};
bool operator==(const FileIdentity& a, const FileIdentity& b);
// The file at path itself, a link as a link; empty when there is none.
std::optional<FileIdentity> IdentityAt(const std::string& path);
