#pragma once
// Shared by the store's tests: a folder of their own, a few entries, questions and
// judged answers.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

#include "exercise/exercise_record.h"
#include "lexicon/verb_list.h"
#include "progress/sqlite_database.h"
#include "tests/support/asked_form.h"
#include "tests/support/fixture_line.h"

// A new folder under the system's temporary one, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirbel-progress-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The time zone of the C library's local time for one test, as TZ sets it; the one
// before comes back after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (before_) setenv("TZ", before_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> before_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The store's settings table as written, key by key.
inline std::map<std::string, std::string> Stored(const std::string& path) {
  std::map<std::string, std::string> stored;
  Database db = Database::Open(path);
  Statement row = db.Prepare("SELECT key, value FROM settings");
  while (row.Step()) stored[row.Text(0)] = row.Text(1);
  return stored;
}

inline const TVerb0 kKafen = ParseVerbLine(FixtureLine("kafen", "--  H- t", "kaufen", "acheter"));
inline const TVerb0 kGoen = ParseVerbLine(FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen"));
inline const TVerb0 kUnstraichen =
    ParseVerbLine(FixtureLine("un-sträichen", "--  HS M", "anstreichen", "peindre", "gestrach"));
inline const TVerb0 kAmeseieren = ParseVerbLine(FixtureLine("ameséieren", "PA  H- t", "amüsieren (sich)", "s'amuser"));
inline const TVerb0 kHalen = ParseVerbLine(FixtureLine("halen", "-A  H- N", "halten", "tenir"));
inline const TVerb0 kReenen = ParseVerbLine(FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"));

inline QuestionSettings EveryTense() {
  QuestionSettings settings;
  settings.AskParticiple = settings.AskPerfekt = settings.AskPlusquamperfekt = true;
  return settings;
}

// The question of that form, as the exercise builds it.
inline Question Form(const TVerb0& verb, const std::string& tense, const std::string& number = "", int person = 0,
                     const std::string& gender = "") {
  return AskedForm(verb, tense, number, person, gender);
}

inline JudgedAnswer Right(const Question& q) { return JudgeAnswer(1, q, q.ExpectedAnswer, {}, kExpectedFormOnly); }
inline JudgedAnswer Wrong(const Question& q, const std::string& typed) {
  return JudgeAnswer(1, q, typed, {}, kExpectedFormOnly);
}
