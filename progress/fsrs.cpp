/*
 * Computes a card's next state from its present one, the time and the rating, without keeping any
 * state between calls. ReviewCard first gets the elapsed days and the retrievability from the old
 * memory, then the new memory from both, and last the due time from the new stability.
 * Retrievability reads the same forgetting curve without changing the card. Intermediate results
 * are rounded on purpose, so merging or reordering the arithmetic can change the fields.
 */
#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace {

// The formulas index this directly, so the order is fixed: w[0] to w[3] are the first stabilities
// for ratings 1 to 4, and w[20] gives the decay of the forgetting curve.
constexpr double w[21] = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
                          1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double kRequestRetention = 0.9;
constexpr double kMaximumInterval = 36500;
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500.0;
constexpr int kAgain = 1, kHard = 2, kEasy = 4;
// One step each: a generated form answered right once is known, so a new one goes to
// review at once, and a wrong one comes back in the next due exercise of the day.
constexpr std::int64_t kLearningStep = 10 * 60 * 1000;
constexpr std::int64_t kRelearningStep = 10 * 60 * 1000;

// JavaScript's Math.round: the nearest integer, halves towards +infinity.
double JsRound(double x) {
  // For -2.5 the floor is -3 and the difference 0.5, which gives -2; std::round would give -3.
  const double floor = std::floor(x);
  return x - floor >= 0.5 ? floor + 1 : floor;
}

double RoundTo8(double x) { return JsRound(x * 1e8) / 1e8; }

double Clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

const double kDecay = -w[20];
// Chosen so that the curve gives 0.9 when the elapsed days equal the stability. These constants
// build on each other and must stay in this order.
const double kFactor = RoundTo8(std::exp(std::pow(kDecay, -1) * std::log(0.9)) - 1.0);
// With a requested retention of 0.9 this comes out at about 1, so an interval is roughly the
// stability in whole days.
const double kIntervalModifier = RoundTo8((std::pow(kRequestRetention, 1 / kDecay) - 1) / kFactor);

double ForgettingCurve(double elapsedDays, double stability) {
  return RoundTo8(std::pow(1 + (kFactor * elapsedDays) / stability, kDecay));
}

double InitStability(int g) { return std::max(w[g - 1], 0.1); }

// Left unclamped because NextDifficulty pulls towards the raw value for Easy, about -4.77;
// FirstMemory clamps for itself.
double InitDifficulty(int g) { return RoundTo8(w[4] - std::exp((g - 1) * w[5]) + 1); }

double NextDifficulty(double d, int g) {
  // Good gives a delta of 0, so only the slight pull towards the Easy value moves the difficulty.
  // Again gives +6.0388, scaled by the room left below 10: from 5 the difficulty rises to about
  // 8.34.
  const double delta = -w[6] * (g - 3);
  const double next = d + RoundTo8((delta * (10 - d)) / 9);
  const double reverted = RoundTo8(w[7] * InitDifficulty(kEasy) + (1 - w[7]) * next);
  return Clamp(reverted, 1, 10);
}

double RecallStability(double d, double s, double r, int g) {
  const double hardPenalty = g == kHard ? w[15] : 1;
  // At a retrievability of 1 the last exponential term is 0 and the stability stays as it was; the
  // more was forgotten, the more a right answer adds.
  return RoundTo8(
      Clamp(s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1) * hardPenalty),
            kMinStability, kMaxStability));
}

double ForgetStability(double d, double s, double r) {
  return RoundTo8(Clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]),
                        kMinStability, kMaxStability));
}

struct Memory {
  double stability;
  double difficulty;
};

Memory FirstMemory(int g) { return {InitStability(g), Clamp(InitDifficulty(g), 1, 10)}; }

// An answer on the day of the last one: the short-term formula, which never lowers the
// stability for a right answer.
double ShortTermStability(double s, int g) {
  // For Good at a stability of 10 the increase is about 0.90, so the floor of 1 keeps the
  // stability at 10; at a stability of 1 it is about 1.05 and applies.
  const double increase = std::pow(s, -w[19]) * std::exp(w[17] * (g - 3 + w[18]));
  return RoundTo8(Clamp(s * (g >= kHard ? std::max(increase, 1.0) : increase), kMinStability, kMaxStability));
}

Memory NextMemory(const Memory& m, double elapsedDays, double r, int g) {
  double stability = 0;
  // The elapsed days are whole numbers, so comparing with 0 is exact. This case comes first
  // because a wrong answer on the same day also takes the short-term formula.
  if (elapsedDays == 0) {
    stability = ShortTermStability(m.stability, g);
  } else if (g == kAgain) {
    // The forgetting formula serves as the upper bound, so the result is the smaller of the two
    // values and a lapse cannot raise the stability.
    stability = Clamp(RoundTo8(m.stability / std::exp(w[17] * w[18])), kMinStability,
                      ForgetStability(m.difficulty, m.stability, r));
  } else {
    stability = RecallStability(m.difficulty, m.stability, r, g);
  }
  return {stability, NextDifficulty(m.difficulty, g)};
}

double IntervalDays(double stability) {
  return std::min(std::max(1.0, JsRound(stability * kIntervalModifier)), kMaximumInterval);
}

// Keeps values out of the formulas that they cannot take, such as a stability of 0, by which the
// forgetting curve would divide.
bool HasValidMemory(const FsrsCard& card) {
  return card.State != CardState::New && std::isfinite(card.Stability) && std::isfinite(card.Difficulty) &&
         card.Stability >= kMinStability && card.Difficulty >= 1 && card.Difficulty <= 10;
}

std::int64_t DayNumber(std::int64_t milliseconds) {
  // Integer division truncates towards zero, so one millisecond before the epoch would land on day
  // 0 instead of day -1 without the correction.
  const std::int64_t day = milliseconds / kMillisecondsPerDay;
  return milliseconds % kMillisecondsPerDay < 0 ? day - 1 : day;
}

}  // namespace

FsrsCard ReviewCard(const FsrsCard& card, std::int64_t now, Rating rating) {
  const int g = static_cast<int>(rating);
  const CardState state = HasValidMemory(card) ? card.State : CardState::New;
  const Memory memory{card.Stability, card.Difficulty};
  double elapsed = 0, r = 1;
  Memory next{};
  if (state == CardState::New) {
    next = FirstMemory(g);
  } else {
    elapsed = static_cast<double>(std::max<std::int64_t>(0, DayNumber(now) - DayNumber(card.LastReview)));
    r = ForgettingCurve(elapsed, card.Stability);
    next = NextMemory(memory, elapsed, r, g);
  }

  FsrsCard after = card;
  after.Stability = next.stability;
  after.Difficulty = next.difficulty;
  after.LastReview = now;
  after.Reps = card.Reps + 1;
  after.LearningSteps = 0;
  if (g == kAgain) {
    // Into the phase's only step, or back to its start.
    const bool learning = state == CardState::New || state == CardState::Learning;
    after.State = learning ? CardState::Learning : CardState::Relearning;
    after.Due = now + (learning ? kLearningStep : kRelearningStep);
    // Only a fall out of review counts as a lapse; another wrong answer while relearning does not
    // add a second one.
    if (state == CardState::Review) after.Lapses = card.Lapses + 1;
    return after;
  }
  // Past the only step, or on in review, where Good stays at least a day longer than Hard.
  double interval = IntervalDays(next.stability);
  if (state == CardState::Review) {
    const double hard = IntervalDays(NextMemory(memory, elapsed, r, kHard).stability);
    // If Hard and Good both give 5 days, Good becomes 6.
    interval = std::max(interval, std::min(hard, interval) + 1);
  }
  after.State = CardState::Review;
  after.Due = now + static_cast<std::int64_t>(interval) * kMillisecondsPerDay;
  return after;
}

// Elapsed days are fractional here, while ReviewCard counts whole UTC days, so the value also
// falls within a day.
double Retrievability(const FsrsCard& card, std::int64_t now) {
  if (!HasValidMemory(card)) return 0;
  // In floating point: a stored time may lie anywhere in the 64-bit range.
  const double elapsed =
      std::max(0.0, static_cast<double>(now) - static_cast<double>(card.LastReview)) / kMillisecondsPerDay;
  return ForgettingCurve(elapsed, card.Stability);
}
