#pragma once
// A trainer as the program starts it, over a store in a folder of its own, with
// scripted draws and what a view would show of its updates.

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progress/sqlite_database.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/question_draws.h"
#include "tests/support/scripted_random.h"
#include "trainer/trainer.h"

constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

// As a thread would, but when the test says: each job waits until Finish().
class HeldRunner final : public BackgroundRunner {
 public:
  void Run(std::function<void()> work, std::function<void()> done) override {
    jobs_.emplace_back(std::move(work), std::move(done));
  }
  // Runs the oldest job and then its done, as the view's thread does once it is over.
  void Finish() {
    ASSERT_FALSE(jobs_.empty());
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    job.first();
    job.second();
  }
  std::size_t Waiting() const { return jobs_.size(); }

 private:
  std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
};

// What a view would show of every update, returned by an act or coming later.
struct View {
  std::string label = "Fro";
  std::map<QuizField, std::string> texts;
  std::vector<QuizMessage> messages;
  std::optional<ExerciseSettings> settings;
  std::optional<ProgressState> progress;
  int progressChanges = 0;
  std::vector<ProgressSummary> summaries;
  bool windowAsked = false;
  std::vector<InputRequest> asked;
  std::optional<VerbLookup> lookup;

  void Show(const TrainerUpdate& update) {
    if (update.Quiz.QuestionLabel) label = *update.Quiz.QuestionLabel;
    for (const auto& [field, text] : update.Quiz.Texts) texts[field] = text;
    messages.insert(messages.end(), update.Quiz.Messages.begin(), update.Quiz.Messages.end());
    if (update.Settings) settings = update.Settings;
    if (update.Progress) progress = update.Progress;
    progressChanges += update.ProgressChanged;
    if (update.Summary) summaries.push_back(*update.Summary);
    windowAsked = windowAsked || update.ShowProgressWindow;
    if (update.AskQuestionSetting) asked.push_back(*update.AskQuestionSetting);
    if (update.Lookup) lookup = update.Lookup;
  }
  std::string operator[](QuizField field) const {
    const auto found = texts.find(field);
    return found == texts.end() ? "" : found->second;
  }
  std::vector<QuizMessage> TakeMessages() { return std::exchange(messages, {}); }
};

inline std::int64_t Answers(const std::string& path) {
  return Database::Open(path).QueryInteger("SELECT count(*) FROM answers");
}

class TrainerTest : public ::testing::Test {
 protected:
  // A trainer as the program starts it, its updates shown in view.
  void Start(BackgroundRunner& runner) {
    trainer = std::make_unique<Trainer>(lexicon, random, clock, path, runner);
    trainer->OnLaterUpdate([this](const TrainerUpdate& update) { view.Show(update); });
    view.Show(trainer->Start(7));
  }
  void Act(const TrainerUpdate& update) { view.Show(update); }
  void Ask(const std::vector<int>& draws = kPerfektFirstSingular) {
    random.Script(draws);
    Act(trainer->Press(""));
  }
  // The store an earlier run left, with these settings and tick.
  void Remember(const ExerciseSettings& settings, bool keep) {
    LearnerProgress earlier(path, clock);
    ASSERT_TRUE(earlier.StartKeeping(settings));
    if (!keep) earlier.StopKeeping();
  }

  TempFolder folder;
  FakeClock clock{kJan15};
  ScriptedRandom random;
  const VerbLexicon lexicon{{kKafen, kHalen}, {}};
  const std::string path = folder / "Quirbel2/progress.sqlite";
  InlineRunner inlineRunner;
  std::unique_ptr<Trainer> trainer;
  View view;
};
