#pragma once
// The questions of an exercise of due forms: the forms whose review is due, the least
// likely to be remembered first, then new questions up to the exercise's length, every
// second of which trains the learner's most frequent kind of mistake. Never two forms
// of one verb come one after the other. The session asks them in order, each rebuilt
// for the settings of the moment (AskAgain).
//
// Draws, so that tests can script them:
// - The due forms take none. They are those due before the learner's day ends
//   (LearnerDayEnd(now), 4:00 local time: forms due later this morning or tonight are
//   today's, as the progress window counts them) whose tense is still ticked and
//   whose verb the lexicon still has (its first entry of that infinitive) and may ask,
//   by retrievability, then due time. A form of the verb just placed waits for the
//   first later form of another verb to go before it; forms that find none are left
//   for another exercise.
// - Each new question after them (the second, fourth... of them trained when there is
//   a kind to train, see mistake_training.h) takes up to kNewQuestionAttempts attempts,
//   each the draws of one DrawQuestion: over the whole lexicon, or for a trained one
//   over the training's entries and settings. An attempt is kept when its verb is not
//   the verb of the question before it and, when trained, it trains the kind; after the
//   last attempt the last drawn question is kept as it is.

#include <cstdint>
#include <optional>
#include <vector>

#include "exercise/diagnosis.h"
#include "exercise/question.h"
#include "exercise/uniform_random.h"
#include "progress/stored_item.h"

inline constexpr int kNewQuestionAttempts = 10;

struct DuePlan {
  std::vector<Question> Questions;
  int Due = 0;  // how many of them, from the first, are due forms; the rest are new
};

// length questions, or none when WhyNoQuestion() has a reason or length is below 1.
DuePlan PlanDueExercise(const std::vector<StoredItem>& items, const TVerbs0& verbs, const QuestionSettings& settings,
                        int length, std::int64_t now, std::optional<MistakeKind> trainedKind, UniformRandom& random);
