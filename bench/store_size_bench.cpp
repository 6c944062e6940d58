// The store at the sizes a learner reaches: for stores of 2,000, 20,000, 200,000 and
// 1,000,000 answers (or the sizes given), the time to open and check the store, to
// record an answer (median, 99th percentile, longest), the longest recording while a
// second program opens the same store, the time to plan an exercise of 100 due
// questions and to build the progress window's summary. The yardstick inserts one row
// of the same columns in its own transaction into a table of as many rows, on a file
// with the same settings.
//   store_size_bench [folder] [answers...]   (folder: where the stores go, the
//                                              temporary folder by default)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/store_filler.h"
#include "lexicon/verb_list.h"
#include "progress/learner_progress.h"
#include "progress/progress_store.h"

namespace {

constexpr int kRecordings = 2000;
constexpr int kRepeats = 5;
constexpr std::int64_t kEnd = 1798189200000;  // 2026-12-25 09:00 UTC: the morning after the last evening

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

template <typename F>
double TimeOnce(F&& run) {
  const auto start = Clock::now();
  run();
  return Milliseconds(Clock::now() - start);
}

// The value below which that share of the times lies.
double Percentile(std::vector<double> times, double share) {
  std::sort(times.begin(), times.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[at];
}

template <typename F>
double Median(int repeats, F&& run) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) times.push_back(TimeOnce(run));
  return Percentile(times, 0.5);
}

[[noreturn]] void Stop(const char* what) {
  std::fprintf(stderr, "store_size_bench: %s\n", what);
  std::exit(1);
}

// One row in its own transaction into a table of `rows` rows, as a recording commits.
std::vector<double> YardstickInserts(const std::string& path, int rows) {
  Database db = Database::Open(path);
  db.QueryText("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA synchronous = NORMAL");
  db.Execute(
      "CREATE TABLE rows (id INTEGER PRIMARY KEY, answered_at INTEGER, infinitive TEXT, tense TEXT, person TEXT, "
      "typed TEXT, expected TEXT, correct INTEGER, mistakes TEXT)");
  Statement insert = db.Prepare(
      "INSERT INTO rows VALUES (NULL, ?1, 'kafen', 'perfect', '1s', 'ech hunn kaaft', 'ech hu kaaft', 0, 'n-rule')");
  auto once = [&](std::int64_t n) {
    WriteTransaction transaction(db);
    insert.Reset();
    insert.Bind(1, n);
    insert.Step();
    transaction.Commit();
  };
  {
    WriteTransaction all(db);
    for (std::int64_t i = 0; i < rows; ++i) {
      insert.Reset();
      insert.Bind(1, i);
      insert.Step();
    }
    all.Commit();
  }
  std::vector<double> times;
  for (int i = 0; i < kRecordings; ++i) times.push_back(TimeOnce([&] { once(rows + i); }));
  return times;
}

struct Figures {
  int answers = 0;
  double fillSeconds = 0;
  double open = 0;
  std::vector<double> records;
  double longestRecordBesideOpen = 0;
  double secondOpen = 0;
  double plan = 0;
  std::size_t planned = 0;
  double summary = 0;
  std::vector<double> yardstick;
};

Figures Measure(const std::filesystem::path& folder, int answers, const TVerbs0& verbs) {
  Figures figures;
  figures.answers = answers;
  const std::string path = (folder / ("progress-" + std::to_string(answers) + ".sqlite")).string();
  BenchClock clock;
  figures.fillSeconds = TimeOnce([&] {
                          if (!FillStore(path, answers, kEnd, verbs, clock)) Stop("filling failed");
                        }) /
                        1000;

  figures.open = Median(3, [&] {
    ProgressStore store(clock);
    if (store.Open(path).Notice != StoreNotice::None) Stop("not opened");
  });

  const std::vector<JudgedAnswer> more = LearnerAnswers(verbs, kRecordings, 99);
  {
    ProgressStore store(clock);
    if (store.Open(path).Notice != StoreNotice::None) Stop("not opened");
    for (const JudgedAnswer& answer : more) {
      figures.records.push_back(TimeOnce([&] {
        if (!store.Record(answer)) Stop("recording failed");
      }));
      clock.Advance(8000);
    }

    // A second program opens the store while this one goes on recording, an answer
    // every 2 ms: brisker than any learner, without piling up more than a learner
    // could for the checkpoint after the check.
    std::atomic<bool> opened{false};
    std::thread second([&] {
      ProgressStore other(clock);
      figures.secondOpen = TimeOnce([&] { other.Open(path); });
      opened = true;
    });
    for (std::size_t i = 0; !opened; ++i) {
      figures.longestRecordBesideOpen = std::max(figures.longestRecordBesideOpen, TimeOnce([&] {
                                                   if (!store.Record(more[i % more.size()])) Stop("recording failed");
                                                 }));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    second.join();
  }

  LearnerProgress progress(path, clock);
  ExerciseSettings settings;
  settings.AskParticiple = true;
  settings.QuestionSetting = 100;
  if (!progress.StartKeeping(settings)) Stop("not kept");
  SeededRandom random;
  random.Seed(5);
  figures.plan =
      Median(kRepeats, [&] { figures.planned = progress.PlanDueExercise(verbs, settings, random).Questions.size(); });
  figures.summary = Median(kRepeats, [&] { progress.Summary(); });

  figures.yardstick = YardstickInserts((folder / ("rows-" + std::to_string(answers) + ".sqlite")).string(), answers);
  return figures;
}

class BenchFolder {
 public:
  explicit BenchFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "quirbel-store-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Stop("no folder");
    path_ = pattern;
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::filesystem::path parent = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {2000, 20000, 200000, 1000000};
  const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  const BenchFolder folder(parent);

  std::printf("%9s %8s %9s %9s %9s %9s %10s %10s %9s %9s %10s %10s\n", "answers", "fill s", "open ms", "rec med",
              "rec p99", "rec max", "rec 2nd", "2nd open", "plan ms", "summary", "yard med", "yard p99");
  for (int answers : sizes) {
    const Figures f = Measure(folder.Path(), answers, verbs);
    std::printf("%9d %8.1f %9.1f %9.3f %9.3f %9.2f %10.2f %10.1f %9.2f %9.2f %10.3f %10.3f   (%zu planned)\n",
                f.answers, f.fillSeconds, f.open, Percentile(f.records, 0.5), Percentile(f.records, 0.99),
                Percentile(f.records, 1), f.longestRecordBesideOpen, f.secondOpen, f.plan, f.summary,
                Percentile(f.yardstick, 0.5), Percentile(f.yardstick, 0.99), f.planned);
    std::fflush(stdout);
  }
  return 0;
}
