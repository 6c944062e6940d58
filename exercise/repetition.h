#pragma once
// An exercise that asks planned questions first: those answered wrong in another one,
// or the questions planned from the learner's progress.
//
// Draws, so that tests can script them:
// - Start() keeps the mistakes whose tense is still ticked and whose verb the lexicon
//   still lists and may ask, in the order they were made, n of them, and shuffles them: for i from 0 to
//   n - 2, Below(n - i) draws the one of the remaining that comes i-th (i + the drawn
//   value, swapped into place). So n - 1 draws with bounds n, n - 1, ..., 2; none for
//   n of 0 or 1.
// - Next() for question 1 to n: the kept question asked again, without any draw, unless
//   the settings have since left out its tense or verb, or the lexicon no longer lists
//   its verb (the second list unticked); then, and for the questions after the n-th, a
//   question drawn as in any exercise (DrawQuestion).

#include <optional>
#include <utility>
#include <vector>

#include "exercise/exercise_record.h"
#include "exercise/question.h"
#include "exercise/uniform_random.h"

class Repetition {
 public:
  // Plans the questions of record's mistakes; the exercise then has ExerciseLength().
  void Start(const ExerciseRecord& record, const TVerbs0& verbs, const QuestionSettings& settings,
             UniformRandom& random);
  // Plans these questions, in this order, without a draw.
  void Plan(std::vector<Question> questions) { planned_ = std::move(questions); }
  // Back to an exercise of drawn questions only.
  void Clear() { planned_.clear(); }

  // The number of questions, at least 5, however few are planned.
  int ExerciseLength() const;

  // The question of number (from 1) of the running exercise; empty when WhyNoQuestion()
  // has a reason.
  std::optional<Question> Next(int number, const TVerbs0& verbs, const QuestionSettings& settings,
                               UniformRandom& random) const;

 private:
  std::vector<Question> planned_;
};

// An exercise repeats at least this many questions' worth: as few as any exercise has.
inline constexpr int kLeastExerciseLength = 5;
