// Wrote tests/progress/store-v1.sqlite, a store as the release at commit f91906e writes
// it (store version 1), with that release's own code; kept for the record, not built.
// Made in a scratch folder outside the repository:
//   git archive f91906e | tar -x -C /tmp/v1build/src
//   (this file as /tmp/v1build/src/v1maker/make_v1_store.cpp, and in src/CMakeLists.txt:
//    add_executable(make_v1_store v1maker/make_v1_store.cpp)
//    target_link_libraries(make_v1_store PRIVATE progress))
//   cmake -S src -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build --target make_v1_store
//   build/make_v1_store src/data/verbes.txt store-v1.sqlite
// Closing the store folds its -wal into the file, which is all there is to copy.
#include <cstdio>
#include <string>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb_list.h"
#include "progress/progress_store.h"
#include "progress/remembered_settings.h"

namespace {
class SetClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() const override { return now; }
  std::int64_t now = 0;
};

const TVerb0& Verb(const TVerbs0& verbs, const std::string& infinitive) {
  for (const TVerb0& verb : verbs)
    if (verb.Infinitive == infinitive) return verb;
  std::fprintf(stderr, "no %s\n", infinitive.c_str());
  std::exit(2);
}

Question Form(const TVerb0& verb, const std::string& tense, const std::string& number = "", int person = 0,
              const std::string& gender = "") {
  Question q;
  q.Verb = verb;
  q.Tense = tense;
  q.Number = number;
  q.Person = person;
  q.Gender = gender;
  QuestionSettings every;
  every.AskParticiple = every.AskPerfekt = every.AskPlusquamperfekt = true;
  return *AskAgain(q, every);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const TVerbs0 verbs = LoadVerbList(argv[1]);
  SetClock clock;
  ProgressStore store(clock);
  if (store.Open(argv[2]).Notice != StoreNotice::None) return 1;
  constexpr std::int64_t kMinute = 60000, kDay = 86400000;
  const std::int64_t start = 1711353600000;  // 2024-03-25 08:00 UTC
  struct Step {
    std::int64_t at;
    Question q;
    const char* typed;  // null: the expected form
  };
  const Step steps[] = {
      {start, Form(Verb(verbs, "kafen"), "Perfekt", "singulier", 1), "ech hunn kaaft"},
      {start + 1 * kMinute, Form(Verb(verbs, "goen"), "Perfekt", "pluriel", 1), "mir hu gaangen"},
      {start + 2 * kMinute, Form(Verb(verbs, "schreiwen"), "Plusquamperfekt", "singulier", 3, "f"),
       "si hat geschriwen"},
      {start + 3 * kMinute, Form(Verb(verbs, "un-sträichen"), "Perfekt", "singulier", 3, "m"), nullptr},
      {start + 4 * kMinute, Form(Verb(verbs, "ameséieren"), "Perfekt", "pluriel", 2), "dir hutt amuseiert"},
      {start + 5 * kMinute, Form(Verb(verbs, "reenen"), "Perfekt", "singulier", 3, "n"), nullptr},
      {start + 6 * kMinute, Form(Verb(verbs, "halen"), "Partizip"), "Gehal"},
      {start + 7 * kMinute, Form(Verb(verbs, "wäschen"), "Plusquamperfekt", "pluriel", 3), "si haten  gewäsch"},
      {start + 8 * kMinute, Form(Verb(verbs, "kommen"), "Perfekt", "singulier", 3, "n"), "et huet komm"},
      {start + 9 * kMinute, Form(Verb(verbs, "kafen"), "Perfekt", "singulier", 1), "du hues, 'kaaft'"},
      {start + 10 * kMinute, Form(Verb(verbs, "goen"), "Partizip"), nullptr},
      {start + 3 * kDay, Form(Verb(verbs, "kafen"), "Perfekt", "singulier", 1), nullptr},
      {start + 3 * kDay + kMinute, Form(Verb(verbs, "kommen"), "Perfekt", "singulier", 3, "n"), nullptr},
      {start + 3 * kDay + 2 * kMinute, Form(Verb(verbs, "halen"), "Plusquamperfekt", "singulier", 2), "du has gehal"},
      {start + 12 * kDay, Form(Verb(verbs, "kafen"), "Perfekt", "singulier", 1), "ech hu gekaaft"},
      {start + 12 * kDay + kMinute, Form(Verb(verbs, "kommen"), "Perfekt", "singulier", 3, "n"), "et ass kommen"},
      {start + 12 * kDay + 2 * kMinute, Form(Verb(verbs, "schreiwen"), "Perfekt", "singulier", 3, "m"), nullptr},
  };
  int number = 0;
  for (const Step& step : steps) {
    clock.now = step.at;
    const JudgedAnswer answer = JudgeAnswer(++number, step.q, step.typed ? step.typed : step.q.ExpectedAnswer);
    if (!store.Record(answer)) return 1;
  }
  ExerciseSettings settings;
  settings.AskParticiple = true;
  settings.AskPerfekt = true;
  settings.AskPlusquamperfekt = false;
  settings.ExplainMistakes = true;
  settings.AnswerWithEnter = true;
  settings.QuestionSetting = 25;
  for (const auto& [key, value] : SettingsToRemember(settings, true))
    if (!store.SetSetting(key, value)) return 1;
  return 0;
}
