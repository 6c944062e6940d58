/*
 * Checks, makes, renames and deletes the files of a store, treating the database and its two
 * journal files as one set. What stands at a store file's own path is read with lstat, so a link
 * is seen as a link and never followed, while the folders on the way to it may be links. The
 * filesystem calls report through errno or an error_code, and a failure comes back as a sentence
 * for the learner built in store_problems. ReadyStorePlace belongs before SQLite opens the path.
 */
#include "store_files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "progress/store_problems.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> kSuffixes = {"", "-wal", "-shm"};

// A link that leads nowhere counts as existing, and so does a path whose status cannot be read:
// only a clear "not found" makes a name free.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The file itself at path, not what a link there leads to.
std::optional<struct stat> StatusAt(const std::string& path) {
  struct stat status {};
  // Every failure of lstat reads as "nothing there", a folder that may not be searched as well as
  // a missing file.
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// A link or a folder where one of the store's files belongs.
std::optional<std::string> InTheWay(const std::string& file) {
  const std::optional<struct stat> status = StatusAt(file);
  if (!status) return std::nullopt;
  if (S_ISLNK(status->st_mode)) return IsALink(file);
  if (S_ISDIR(status->st_mode)) return IsAFolder(file);
  return std::nullopt;
}

// Climbs from the deepest folder to the first that exists, then makes the missing ones from the
// top down, as mkdir needs the parent first. With only /a there, /a/b/c collects c, b and makes b,
// then c.
std::optional<std::string> MakeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;  // the deepest first
  for (fs::path level = folder; !level.empty(); level = level.parent_path()) {
    struct stat status {};
    if (stat(level.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return IsNotAFolder(level.string());
      break;
    }
    // ENOTDIR means that a level further up is a file, so the climb goes on until stat meets it:
    // for /a/f/x with a file f, the problem names /a/f.
    if (errno != ENOENT && errno != ENOTDIR) return ChangeProblem(level.string(), errno);
    missing.push_back(level);
    // The root is its own parent; without this the climb would never end there.
    if (level == level.parent_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    if (mkdir(level->c_str(), S_IRWXU) != 0) {
      if (errno == EEXIST) continue;  // made by another program meanwhile
      return ChangeProblem(level->string(), errno);
    }
    chmod(level->c_str(), S_IRWXU);  // the umask may have taken from the owner too
  }
  return std::nullopt;
}

}  // namespace

// Division rounds towards zero, so a time before 1970 with a part of a day left over needs one day
// less: -1 ms is day -1, 1969-12-31. For 1705276800000 the days are 19737, which the steps below
// turn into 2024-01-15.
std::string UtcDate(std::int64_t milliseconds) {
  // Days to the civil date of the proleptic Gregorian calendar (H. Hinnant's algorithm).
  std::int64_t days = milliseconds / 86400000 - (milliseconds % 86400000 < 0 ? 1 : 0);
  // Counts from 1 March of year 0, so that a leap day is the last day of its year. 19737 becomes
  // 739205: era 5, day 8720 of it, year 23, day 320.
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  // Months run from March as 0, so 10 and 11 are January and February of the next calendar year,
  // hence the 1 added to the year below. Day 320 gives index 10: January, day 15, year 23 + 2000 +
  // 1.
  const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day));
  return text;
}

std::optional<std::string> ReadyStorePlace(const std::string& path) {
  for (const char* suffix : kSuffixes)
    if (std::optional<std::string> problem = InTheWay(path + suffix)) return problem;
  // A bare file name has an empty parent path, and then no folder is made.
  return MakeFolders(fs::path(path).parent_path());
}

bool IsEmptyFile(const std::string& path) {
  const std::optional<struct stat> status = StatusAt(path);
  return status && S_ISREG(status->st_mode) && status->st_size == 0;
}

bool HasJournalWithoutStore(const std::string& path) {
  const std::optional<struct stat> journal = StatusAt(path + "-wal");
  return IsEmptyFile(path) && journal && S_ISREG(journal->st_mode) && journal->st_size > 0;
}

std::optional<std::string> MoveStoreAside(const std::string& path, std::int64_t now, std::string& error) {
  const std::string stem = path + ".broken-" + UtcDate(now);
  std::string target;
  for (int n = 1;; ++n) {
    target = n == 1 ? stem : stem + "." + std::to_string(n);
    bool free = true;
    // A name is taken even if only a -wal or -shm is left under it, since rename would silently
    // replace that file.
    for (const char* suffix : kSuffixes) free = free && !Exists(target + suffix);
    if (free) break;
  }
  std::error_code code;
  // The database goes first: if this fails, nothing has moved and there is nothing to undo.
  fs::rename(path, target, code);
  if (code) {
    error = ChangeProblem(path, code.value());
    return std::nullopt;
  }
  // The journal files belong to the moved store: left here, SQLite would replay them
  // into the new one. Should one stay, the store goes back to its place.
  std::vector<std::string> moved = {""};
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, code);
    if (code) {
      error = ChangeProblem(path + suffix, code.value());
      std::error_code ignored;
      // Errors of the way back are dropped, so that error keeps the failure that caused it. If
      // -shm fails after -wal has moved, both the database and -wal are renamed back.
      for (const std::string& back : moved) fs::rename(target + back, path + back, ignored);
      return std::nullopt;
    }
    moved.emplace_back(suffix);
  }
  return target;
}

// One file that stays does not stop the others from being deleted; with several failures error
// tells the last.
bool RemoveStore(const std::string& path, std::string& error) {
  bool removed = true;
  for (const char* suffix : kSuffixes) {
    const std::string file = path + suffix;
    if (std::optional<std::string> problem = InTheWay(file)) {
      error = *problem;
      removed = false;
      continue;
    }
    std::error_code code;
    // Removing a file that is not there is no error, so a store without journals still counts as
    // removed.
    fs::remove(file, code);
    if (code) {
      error = ChangeProblem(file, code.value());
      removed = false;
    }
  }
  return removed;
}

// Inode numbers are unique only within one file system, so the device has to match too.
bool operator==(const FileIdentity& a, const FileIdentity& b) { return a.Device == b.Device && a.Inode == b.Inode; }

std::optional<FileIdentity> IdentityAt(const std::string& path) {
  const std::optional<struct stat> status = StatusAt(path);
  if (!status) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status->st_dev), static_cast<std::uint64_t>(status->st_ino)};
}
