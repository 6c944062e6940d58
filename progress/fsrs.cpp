#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double w[21] = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
                          1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double kRequestRetention = 0.9;
constexpr double kMaximumInterval = 36500;
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500.0;
constexpr int kAgain = 1, kHard = 2, kGood = 3, kEasy = 4;

// JavaScript's Math.round: the nearest integer, halves towards +infinity.
double JsRound(double x) {
  const double floor = std::floor(x);
  return x - floor >= 0.5 ? floor + 1 : floor;
}

double RoundTo8(double x) { return JsRound(x * 1e8) / 1e8; }

double Clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

const double kDecay = -w[20];
const double kFactor = RoundTo8(std::exp(std::pow(kDecay, -1) * std::log(0.9)) - 1.0);
const double kIntervalModifier = RoundTo8((std::pow(kRequestRetention, 1 / kDecay) - 1) / kFactor);

double ForgettingCurve(double elapsedDays, double stability) {
  return RoundTo8(std::pow(1 + (kFactor * elapsedDays) / stability, kDecay));
}

double InitStability(int g) { return std::max(w[g - 1], 0.1); }

double InitDifficulty(int g) { return RoundTo8(w[4] - std::exp((g - 1) * w[5]) + 1); }

double NextDifficulty(double d, int g) {
  const double delta = -w[6] * (g - 3);
  const double next = d + RoundTo8((delta * (10 - d)) / 9);
  const double reverted = RoundTo8(w[7] * InitDifficulty(kEasy) + (1 - w[7]) * next);
  return Clamp(reverted, 1, 10);
}

double RecallStability(double d, double s, double r, int g) {
  const double hardPenalty = g == kHard ? w[15] : 1;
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

Memory NextMemory(const Memory& m, double r, int g) {
  // Without short-term steps, a lapse keeps at most the stability it had.
  const double stability =
      g == kAgain ? Clamp(RoundTo8(m.stability), kMinStability, ForgetStability(m.difficulty, m.stability, r))
                  : RecallStability(m.difficulty, m.stability, r, g);
  return {stability, NextDifficulty(m.difficulty, g)};
}

double IntervalDays(double stability) {
  return std::min(std::max(1.0, JsRound(stability * kIntervalModifier)), kMaximumInterval);
}

bool HasValidMemory(const FsrsCard& card) {
  return card.State != CardState::New && std::isfinite(card.Stability) && std::isfinite(card.Difficulty) &&
         card.Stability >= kMinStability && card.Difficulty >= 1 && card.Difficulty <= 10;
}

std::int64_t DayNumber(std::int64_t milliseconds) {
  const std::int64_t day = milliseconds / kMillisecondsPerDay;
  return milliseconds % kMillisecondsPerDay < 0 ? day - 1 : day;
}

}  // namespace

FsrsCard ReviewCard(const FsrsCard& card, std::int64_t now, Rating rating) {
  const int g = static_cast<int>(rating);
  const bool review = HasValidMemory(card);
  Memory again, hard, good;
  if (review) {
    const Memory memory{card.Stability, card.Difficulty};
    const double elapsed = static_cast<double>(std::max<std::int64_t>(0, DayNumber(now) - DayNumber(card.LastReview)));
    const double r = ForgettingCurve(elapsed, card.Stability);
    again = NextMemory(memory, r, kAgain);
    hard = NextMemory(memory, r, kHard);
    good = NextMemory(memory, r, kGood);
  } else {
    again = FirstMemory(kAgain);
    hard = FirstMemory(kHard);
    good = FirstMemory(kGood);
  }
  // The ratings' intervals are kept in order, each at least a day longer than the one below.
  const double hardInterval = IntervalDays(hard.stability);
  const double againInterval = std::min(IntervalDays(again.stability), hardInterval);
  const double interval = g == kAgain
                              ? againInterval
                              : std::max(IntervalDays(good.stability), std::max(hardInterval, againInterval + 1) + 1);

  const Memory& next = g == kAgain ? again : good;
  FsrsCard after = card;
  after.State = CardState::Review;
  after.Stability = next.stability;
  after.Difficulty = next.difficulty;
  after.LastReview = now;
  after.Due = now + static_cast<std::int64_t>(interval) * kMillisecondsPerDay;
  after.Reps = card.Reps + 1;
  if (review && g == kAgain) after.Lapses = card.Lapses + 1;
  return after;
}

double Retrievability(const FsrsCard& card, std::int64_t now) {
  if (!HasValidMemory(card)) return 0;
  // In floating point: a stored time may lie anywhere in the 64-bit range.
  const double elapsed =
      std::max(0.0, static_cast<double>(now) - static_cast<double>(card.LastReview)) / kMillisecondsPerDay;
  return ForgettingCurve(elapsed, card.Stability);
}
