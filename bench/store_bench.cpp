// Records one judged answer into a store that already holds 50,000 answers and the
// schedules of their forms, on a file in the temporary folder, in WAL mode: the cost on
// the way to the verdict. The yardstick inserts one row of the same columns in its own
// transaction on a file with the same settings.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb_list.h"
#include "progress/progress_store.h"

namespace {

constexpr int kStoredAnswers = 50000;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirbel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Answers to drawn questions, every third one wrong and diagnosed, as the drill gives them.
std::vector<JudgedAnswer> Answers(int count) {
  const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  QuestionSettings settings;
  settings.AskParticiple = true;
  SeededRandom random;
  random.Seed(2024);
  std::vector<JudgedAnswer> answers;
  for (int i = 0; i < count; ++i) {
    const Question q = *DrawQuestion(verbs, settings, random);
    answers.push_back(
        JudgeAnswer(i + 1, q, i % 3 == 0 ? q.ExpectedAnswer + "n" : q.ExpectedAnswer, {}, kExpectedFormOnly));
  }
  return answers;
}

void BM_RecordAnswer(benchmark::State& state) {
  const std::vector<JudgedAnswer> answers = Answers(kStoredAnswers);
  BenchFolder folder;
  SystemClock clock;
  ProgressStore store(clock);
  store.Open(folder.File("progress.sqlite"));
  for (const JudgedAnswer& answer : answers) store.Record(answer);
  std::size_t next = 0;
  for (auto _ : state) {
    if (!store.Record(answers[next++ % answers.size()])) state.SkipWithError("recording failed");
  }
  state.counters["items"] = static_cast<double>(store.Items().size());
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMicrosecond);

void BM_YardstickInsertRow(benchmark::State& state) {
  BenchFolder folder;
  Database db = Database::Open(folder.File("rows.sqlite"));
  db.QueryText("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA synchronous = NORMAL");
  db.Execute(
      "CREATE TABLE rows (id INTEGER PRIMARY KEY, answered_at INTEGER, infinitive TEXT, tense TEXT, person TEXT, "
      "typed TEXT, expected TEXT, correct INTEGER, mistakes TEXT)");
  Statement insert = db.Prepare(
      "INSERT INTO rows VALUES (NULL, ?1, 'kafen', 'Perfekt', '1. Pers. singulier', "
      "'ech hunn kaaft', 'ech hu kaaft', 0, 'n-Regel')");
  auto once = [&](std::int64_t n) {
    db.Execute("BEGIN IMMEDIATE");
    insert.Reset();
    insert.Bind(1, n);
    insert.Step();
    db.Execute("COMMIT");
  };
  for (std::int64_t i = 0; i < kStoredAnswers; ++i) once(i);
  std::int64_t n = kStoredAnswers;
  for (auto _ : state) once(n++);
}
BENCHMARK(BM_YardstickInsertRow)->Unit(benchmark::kMicrosecond);

// Opening checks the whole file's integrity: done once, after the first frame.
void BM_OpenStore(benchmark::State& state) {
  const std::vector<JudgedAnswer> answers = Answers(1000);
  BenchFolder folder;
  SystemClock clock;
  {
    ProgressStore store(clock);
    store.Open(folder.File("progress.sqlite"));
    for (int i = 0; i < kStoredAnswers; ++i) store.Record(answers[static_cast<std::size_t>(i) % answers.size()]);
  }
  for (auto _ : state) {
    ProgressStore store(clock);
    if (store.Open(folder.File("progress.sqlite")).Notice != StoreNotice::None) state.SkipWithError("not opened");
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
