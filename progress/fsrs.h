#pragma once
// FSRS-6, the spaced-repetition scheduler, with its 21 default parameters, a requested
// retention of 0.9, intervals of at most 36500 days, no fuzz, and its handling of
// answers on the same day: a new form answered wrong goes into a learning step, a form
// in review answered wrong into a relearning step, each of one step of 10 minutes; the
// first right answer after it moves the form back into review, and a right answer to a
// new form puts it there at once. An answer on the day of the last one changes the
// stability by FSRS-6's short-term formula. It computes what the reference
// implementation (ts-fsrs 5) computes, rounding to 8 decimals where that one rounds, so
// the two agree on every field.

#include <cstdint>

inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

// A right answer is rated Good, a wrong one Again.
enum class Rating { Again = 1, Good = 3 };

struct FsrsCard {
  CardState State = CardState::New;
  double Stability = 0;         // days until retrievability falls to 90 %
  double Difficulty = 0;        // 1..10
  std::int64_t Due = 0;         // milliseconds since the epoch, UTC
  std::int64_t LastReview = 0;  // the same; none while New
  int Reps = 0;
  int Lapses = 0;
  int LearningSteps = 0;  // the step a Learning or Relearning card is in, from 0

  bool operator==(const FsrsCard& other) const {
    return State == other.State && Stability == other.Stability && Difficulty == other.Difficulty && Due == other.Due &&
           LastReview == other.LastReview && Reps == other.Reps && Lapses == other.Lapses &&
           LearningSteps == other.LearningSteps;
  }
};

// The card after an answer at now. Days elapse at midnight UTC; a clock set back before
// the last review counts as no day elapsed. A card whose memory is not a valid one
// (stability below 0.001, difficulty outside 1..10, not finite) starts again as a new
// card, keeping its counts: a store from outside may hold anything. With one step in
// each phase, every card in a step is in its first, whatever LearningSteps says.
FsrsCard ReviewCard(const FsrsCard& card, std::int64_t now, Rating rating);

// The probability of recalling the card at now, 0..1; 0 for a card without a valid memory.
double Retrievability(const FsrsCard& card, std::int64_t now);
