// Makes a kept store of N answers, as the learner's would be after months of exercises,
// for bench/window_pauses.sh: the store filler's answers, then the settings with the tick
// on, so that the program resumes it at start.
//   fill_store PATH N
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/store_filler.h"
#include "lexicon/verb_list.h"
#include "progress/progress_store.h"
#include "progress/remembered_settings.h"

int main(int argc, char* argv[]) {
  const int answers = argc == 3 ? std::atoi(argv[2]) : -1;
  if (answers < 0) {
    std::fprintf(stderr, "usage: fill_store PATH N\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  BenchClock clock;
  ExerciseSettings settings;
  settings.QuestionSetting = 20;
  if (!FillStore(path, answers, now, LoadVerbList(QUIRBEL_LEXICON), clock)) {
    std::fprintf(stderr, "fill_store: cannot make a store of %d answers at %s\n", answers, path.c_str());
    return 1;
  }
  ProgressStore store(clock);
  if (store.Open(path).Notice != StoreNotice::None || !store.SetSettings(SettingsToRemember(settings, true))) {
    std::fprintf(stderr, "fill_store: cannot keep the settings in %s\n", path.c_str());
    return 1;
  }
  return 0;
}
