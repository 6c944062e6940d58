// Makes a kept store of N answers for the benchmarks that open one: a few thousand
// answers to drawn questions recorded as the drill records them (every third one
// wrong, so there are schedules and mistakes), then copied in one transaction until
// there are N, spread over the 180 days before now, the tick on.
//   fill_store PATH N
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb_list.h"
#include "progress/progress_store.h"
#include "progress/remembered_settings.h"

namespace {

constexpr int kRecorded = 3000;
constexpr std::int64_t kSpreadMilliseconds = 180LL * 86400000;

class StepClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() const override { return now; }
  std::int64_t now = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fill_store PATH N\n");
    return 2;
  }
  const std::string path = argv[1];
  const long long wanted = std::atoll(argv[2]);
  const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  const std::int64_t end =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  StepClock clock;
  clock.now = end - kSpreadMilliseconds;
  ProgressStore store(clock);
  if (store.Open(path).Notice != StoreNotice::None) {
    std::fprintf(stderr, "fill_store: cannot make a store at %s\n", path.c_str());
    return 1;
  }
  ExerciseSettings settings;
  settings.QuestionSetting = 20;
  for (const auto& [key, value] : SettingsToRemember(settings, true)) store.SetSetting(key, value);
  QuestionSettings asked;
  asked.AskParticiple = true;
  SeededRandom random;
  random.Seed(2024);
  const int recorded = static_cast<int>(std::min<long long>(wanted, kRecorded));
  for (int i = 0; i < recorded; ++i) {
    const Question q = *DrawQuestion(verbs, asked, random);
    clock.now += kSpreadMilliseconds / (2 * kRecorded);
    store.Record(JudgeAnswer(i + 1, q, i % 3 == 0 ? q.ExpectedAnswer + "n" : q.ExpectedAnswer, {}));
  }
  store.Close();

  // The rest copies the recorded answers round, each with its kinds of mistake.
  Database db = Database::Open(path);
  db.Execute("BEGIN");
  Statement copy = db.Prepare(
      "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
      "INSERT INTO answers (answered_at, infinitive, tense, person, typed, expected, correct, mistakes) "
      "SELECT ?3 + i * ?4, a.infinitive, a.tense, a.person, a.typed, a.expected, a.correct, a.mistakes "
      "FROM n JOIN answers a ON a.id = 1 + (i % ?5)");
  const std::int64_t first = db.QueryInteger("SELECT count(*) FROM answers");
  copy.Bind(1, first).Bind(2, static_cast<std::int64_t>(wanted - 1));
  copy.Bind(3, end - kSpreadMilliseconds).Bind(4, std::int64_t{kSpreadMilliseconds / std::max<long long>(wanted, 1)});
  copy.Bind(5, first);
  while (copy.Step()) {
  }
  Statement kinds = db.Prepare(
      "INSERT INTO answer_mistakes (answer_id, kind) SELECT a.id, m.kind FROM answers a "
      "JOIN answer_mistakes m ON m.answer_id = 1 + ((a.id - 1) % ?1) WHERE a.id > ?1");
  kinds.Bind(1, first);
  while (kinds.Step()) {
  }
  db.Execute("COMMIT");
  db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  std::printf("%lld answers\n", static_cast<long long>(db.QueryInteger("SELECT count(*) FROM answers")));
  return 0;
}
