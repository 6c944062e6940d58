// The desktop's store code on a file, for the page's tests in the browser:
//   web_store_probe make LEXICON PATH N   keeps N judged answers in a new store at PATH,
//                                          as the program does, every second one wrong
//   web_store_probe read PATH              opens the store as the program does and prints
//                                          what it holds: its answers of the last 30
//                                          days and every form's schedule, one per line
// Exit status 1 when the store is not one the program keeps as it is.

#include <cstdio>
#include <exception>
#include <string>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb_list.h"
#include "progress/progress_store.h"
#include "tests/support/asked_form.h"

namespace {

int Make(const std::string& lexicon, const std::string& path, int answers) {
  const TVerbs0 verbs = LoadVerbList(lexicon);
  SystemClock clock;
  ProgressStore store(clock);
  if (store.Open(path).Notice != StoreNotice::None) return 1;
  for (int i = 0; i < answers; ++i) {
    const Question asked = AskedForm(verbs.at(static_cast<std::size_t>(i) % verbs.size()), "Perfekt", "singulier", 1);
    const std::string typed = i % 2 == 0 ? asked.ExpectedAnswer : asked.ExpectedAnswer + "x";
    if (!store.Record(JudgeAnswer(i + 1, asked, typed, {}))) return 1;
  }
  return 0;
}

int Read(const std::string& path) {
  SystemClock clock;
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  if (opening.Notice != StoreNotice::None) {
    std::printf("notice %d %s\n", static_cast<int>(opening.Notice), opening.Detail.c_str());
    return 1;
  }
  int asked = 0, right = 0;
  for (const DayTally& day : store.Summary().Days) {
    asked += day.Asked;
    right += day.Right;
  }
  std::printf("answers %d right %d\n", asked, right);
  for (const StoredItem& item : store.Items())
    std::printf("%s\t%s\t%s\t%d\t%d\n", item.Infinitive.c_str(), item.Tense.c_str(), item.Person.c_str(),
                item.Card.Reps, item.Card.Lapses);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 5) return Make(argv[2], argv[3], std::stoi(argv[4]));
    if (command == "read" && argc == 3) return Read(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "web_store_probe: %s\n", error.what());
    return 2;
  }
  std::fprintf(stderr, "usage: web_store_probe make LEXICON PATH N | read PATH\n");
  return 2;
}
