#pragma once
// The learner's progress as the quiz window keeps it: nothing until the learner ticks
// "Fortschrëtt späicheren"; from then on every judged answer, the settings and the tick
// itself, in the store at one path. Whatever goes wrong with the store is told to the
// learner once, and the drill goes on without it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/answer_journal.h"
#include "exercise/clock.h"
#include "exercise/exercise_settings.h"
#include "exercise/question.h"
#include "exercise/quiz_message.h"
#include "exercise/uniform_random.h"
#include "progress/due_plan.h"
#include "progress/progress_store.h"

// A due exercise plans at most this many questions, however many are set.
inline constexpr int kLongestDueExercise = 1000;
// The answers the mistake to train is chosen from.
inline constexpr int kRecentAnswers = 200;

class LearnerProgress final : public AnswerJournal {
 public:
  // path: the store's file, or empty when the system gives no folder for it.
  LearnerProgress(std::string path, const Clock& clock);

  const std::string& Path() const { return path_; }
  bool IsKept() const { return store_.IsOpen(); }
  // Whether there is a store on disk to resume or remove.
  bool HasStore() const;
  // Whether something in the store's place, or in the way to it, keeps it from being
  // looked at (a file where its folder should be): a store the learner kept may be lost
  // behind it, which they are told at start.
  bool StoreOutOfSight() const;

  // At start, when HasStore() or StoreOutOfSight(): opens it and, when its remembered
  // tick is on, keeps it and gives its settings over current. A store it had to move aside gives way to a
  // new one, kept with the current settings. With the tick off it is closed again, and
  // nothing is written.
  std::optional<ExerciseSettings> Resume(const ExerciseSettings& current);
  // The learner ticks: opens the store, making it if need be, and remembers the settings
  // and the tick. False when it cannot be kept.
  bool StartKeeping(const ExerciseSettings& settings);
  // The learner unticks: the tick is the last thing written, so that the next start
  // knows; the store stays on disk.
  void StopKeeping();
  // While kept, the settings as they are now.
  void Remember(const ExerciseSettings& settings);
  // While kept, stores the answer before returning.
  void Keep(const JudgedAnswer& answer) override;
  // Closes and deletes the store; keeping stops. False when something of it is left.
  bool Remove();

  // While kept: the questions of an exercise of due forms, as many as the settings ask
  // (at most kLongestDueExercise), and how many were due; empty when none can be planned.
  DuePlan PlanDueExercise(const TVerbs0& verbs, const ExerciseSettings& settings, UniformRandom& random);
  ProgressSummary Summary();

  // What the learner must be told about the store, once.
  std::optional<QuizMessage> TakeNotice();

 private:
  // What opening found; the learner is told of anything but None.
  StoreNotice Open();
  // The store's failure since the last look, as a notice; the store is closed then.
  void NoteFailure();
  void Tell(const std::string& text, QuizMessageKind kind);
  void Write(const ExerciseSettings& settings, bool keepProgress);

  std::string path_;
  const Clock& clock_;
  ProgressStore store_;
  std::optional<QuizMessage> notice_;
};
