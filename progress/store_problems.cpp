/*
 * Turns an errno or an SqliteError into the short text the learner reads. SqliteProblem judges by
 * SQLite's own code first and hands what it does not settle to ChangeProblem with the errno, if
 * there is one. Where no case fits, both fall back to the bare path.
 */
#include "store_problems.h"

#include <cerrno>
#include <filesystem>
#include <sqlite3.h>

const char* const kDamagedStore = "d'Datei ass beschiedegt";
const char* const kForeignStore = "d'Datei ass keng Datebank vun dësem Programm";
const char* const kFullDisk = "de Späicher ass voll";

namespace {

bool IsRefused(int systemError) { return systemError == EACCES || systemError == EPERM || systemError == EROFS; }

bool IsFull(int systemError) { return systemError == ENOSPC || systemError == EDQUOT; }

// A bare file name lies in the current folder, named "." here.
std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The first of the folders on the way to path that is something else.
std::string FirstNotAFolder(const std::string& path) {
  std::filesystem::path way;
  for (const std::filesystem::path& part : std::filesystem::path(path).parent_path()) {
    way /= part;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(way, error);
    // Levels that are missing or cannot be read are passed over. For /a/f/x/store with a file f,
    // the answer is /a/f.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return way.string();
  }
  return FolderOf(path);
}

}  // namespace

std::string IsAFolder(const std::string& path) { return path + " ass en Dossier"; }

std::string IsNotAFolder(const std::string& path) { return path + " ass keen Dossier"; }

std::string IsALink(const std::string& path) { return path + " ass e Link"; }

std::string CannotBeChanged(const std::string& path) { return path + " kann net geännert ginn"; }

std::string WasRemoved(const std::string& path) { return path + " gouf geläscht"; }

std::string ChangeProblem(const std::string& path, int systemError) {
  if (IsFull(systemError)) return kFullDisk;
  if (IsRefused(systemError)) return CannotBeChanged(FolderOf(path));
  if (systemError == EISDIR) return IsAFolder(path);
  if (systemError == ENOTDIR) return IsNotAFolder(FirstNotAFolder(path));
  if (systemError == ELOOP) return IsALink(path);
  return path;
}

std::string SqliteProblem(const std::string& path, const SqliteError& error) {
  const int system = error.SystemError();
  // The primary code is the low byte, so each extended code is handled with its family.
  switch (error.PrimaryCode()) {
    case SQLITE_FULL:
      return kFullDisk;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return kDamagedStore;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return CannotBeChanged(path);
    default:
      break;
  }
  // This needs the extended code: 526 here, whose primary code 14 says only that the file could
  // not be opened.
  if (error.Code() == SQLITE_CANTOPEN_ISDIR) return IsAFolder(path);
  return system != 0 ? ChangeProblem(path, system) : path;
}
