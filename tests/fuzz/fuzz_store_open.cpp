// Any bytes as the learner's store and its -wal: opening never crashes, and either opens
// a working store or moves both files aside, keeping them byte for byte; a store that
// opened takes an answer and keeps it. The -wal begins at the first magic number of a
// -wal in the input; without one there is none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb.h"
#include "progress/progress_store.h"

namespace {

class FixedClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() const override { return 1705320000000; }
};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of this run's own, removed when the run ends.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const std::string& Folder() {
  static const RunFolder folder;
  return folder.Path();
}

struct StoreFiles {
  std::string Main, Wal;
};

StoreFiles Split(const std::string& bytes) {
  std::size_t at = std::string::npos;
  for (const char* magic : {"\x37\x7f\x06\x82", "\x37\x7f\x06\x83"}) at = std::min(at, bytes.find(magic, 0, 4));
  if (at == std::string::npos) return {bytes, {}};
  return {bytes.substr(0, at), bytes.substr(at)};
}

JudgedAnswer AnAnswer() {
  Question q;
  q.Verb = {"kafen", "-", "-", "-", "H", "t", "kaufen", "acheter", "-"};
  q.Tense = "Perfekt";
  q.Number = "singulier";
  q.Person = 1;
  return JudgeAnswer(1, *AskAgain(q, QuestionSettings{}), "ech hunn kaaft", {}, kExpectedFormOnly);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StoreFiles files = Split(std::string(reinterpret_cast<const char*>(data), size));
  const std::string path = Folder() + "/progress.sqlite";
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  std::ofstream(path, std::ios::binary) << files.Main;
  if (!files.Wal.empty()) std::ofstream(path + "-wal", std::ios::binary) << files.Wal;

  FixedClock clock;
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  if (opening.Notice == StoreNotice::Unavailable || !store.IsOpen()) std::abort();
  const bool movedAside =
      opening.Notice == StoreNotice::BrokenMovedAside || opening.Notice == StoreNotice::NewerMovedAside;
  if (movedAside && Read(opening.MovedTo) != files.Main) std::abort();
  if (movedAside && !files.Wal.empty() && Read(opening.MovedTo + "-wal") != files.Wal) std::abort();
  if (!movedAside && !opening.MovedTo.empty()) std::abort();
  // SQLite drops the -wal of an empty file: such a pair must have been moved aside.
  if (!movedAside && files.Main.empty() && !files.Wal.empty()) std::abort();

  const std::size_t before = store.Items().size();
  if (!store.Record(AnAnswer()) || store.TakeFailure()) std::abort();
  const std::vector<StoredItem> items = store.Items();
  if (items.size() != before && items.size() != before + 1) std::abort();
  store.Summary();
  store.MostFrequentMistake(200);
  if (store.TakeFailure()) std::abort();
  return 0;
}
