#include "progress/fsrs.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReferenceRow {
  std::string sequence;
  int step = 0;
  std::int64_t now = 0;
  Rating rating = Rating::Good;
  FsrsCard card;
};

std::vector<ReferenceRow> ReadReference() {
  std::ifstream in(QUIRBEL_FSRS_REFERENCE);
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ReferenceRow row;
    std::string rating, stability, difficulty;
    int state = 0;
    fields >> row.sequence >> row.step >> row.now >> rating >> state >> stability >> difficulty >> row.card.Due >>
        row.card.Reps >> row.card.Lapses >> row.card.LastReview >> row.card.LearningSteps;
    if (!fields || (rating != "Good" && rating != "Again")) ADD_FAILURE() << "unreadable row: " << line;
    row.rating = rating == "Good" ? Rating::Good : Rating::Again;
    row.card.State = static_cast<CardState>(state);
    row.card.Stability = std::stod(stability);
    row.card.Difficulty = std::stod(difficulty);
    rows.push_back(row);
  }
  return rows;
}

void ExpectClose(double expected, double actual, const std::string& where) {
  EXPECT_LE(std::fabs(actual - expected), 1e-9 * std::fabs(expected)) << where << ": " << actual << " vs " << expected;
}

// Each sequence starts from a new card and goes on from the port's own results, as
// the store does, so that a difference can also build up.
TEST(Fsrs, SchedulesEveryReferenceSequenceAsTsFsrs) {
  const std::vector<ReferenceRow> rows = ReadReference();
  ASSERT_GT(rows.size(), 800u);
  FsrsCard card;
  for (const ReferenceRow& row : rows) {
    if (row.step == 1) card = FsrsCard{};
    card = ReviewCard(card, row.now, row.rating);
    const std::string where = row.sequence + " step " + std::to_string(row.step);
    EXPECT_EQ(card.State, row.card.State) << where;
    ExpectClose(row.card.Stability, card.Stability, where + " stability");
    ExpectClose(row.card.Difficulty, card.Difficulty, where + " difficulty");
    EXPECT_EQ(card.Due, row.card.Due) << where;
    EXPECT_EQ(card.Reps, row.card.Reps) << where;
    EXPECT_EQ(card.Lapses, row.card.Lapses) << where;
    EXPECT_EQ(card.LastReview, row.card.LastReview) << where;
    EXPECT_EQ(card.LearningSteps, row.card.LearningSteps) << where;
  }
}

constexpr std::int64_t kNoon = 1705320000000;  // 2024-01-15 12:00 UTC
constexpr std::int64_t kMinute = 60 * 1000;

// A new form answered wrong comes back in the next due exercise of the day, and once
// answered right that day (in the repeat of the mistakes or later) the day after: not
// days on, as a form known at the first try.
TEST(Fsrs, ANewFormWrongThenRightTheSameDayIsBackTheNextDay) {
  const struct {
    const char* name;
    int wrongAnswers;
    std::int64_t minutesApart;
  } cases[] = {{"right 5 minutes later", 1, 5}, {"right in the repeat", 1, 0}, {"wrong three times", 3, 2}};
  for (const auto& c : cases) {
    FsrsCard card;
    std::int64_t now = kNoon;
    for (int i = 0; i < c.wrongAnswers; ++i, now += c.minutesApart * kMinute + 1000) {
      card = ReviewCard(card, now, Rating::Again);
      EXPECT_EQ(card.State, CardState::Learning) << c.name;
      EXPECT_EQ(card.Due, now + 10 * kMinute) << c.name;
    }
    card = ReviewCard(card, now, Rating::Good);
    EXPECT_EQ(card.State, CardState::Review) << c.name;
    EXPECT_EQ(card.Due, now + kMillisecondsPerDay) << c.name;
    EXPECT_EQ(card.Lapses, 0) << c.name;
  }
  const FsrsCard known = ReviewCard(FsrsCard{}, kNoon, Rating::Good);
  EXPECT_EQ(known.State, CardState::Review);
  EXPECT_GT(known.Due, kNoon + kMillisecondsPerDay);
}

TEST(Fsrs, RetrievabilityIsFullAtTheReviewAndNinetyPercentAtTheDueDay) {
  const FsrsCard card =
      ReviewCard(ReviewCard(FsrsCard{}, kNoon, Rating::Good), kNoon + 3 * kMillisecondsPerDay, Rating::Good);
  EXPECT_DOUBLE_EQ(Retrievability(card, card.LastReview), 1.0);
  const double days = card.Stability;  // by definition, 90 % after one stability
  EXPECT_NEAR(Retrievability(card, card.LastReview + static_cast<std::int64_t>(days * kMillisecondsPerDay)), 0.9, 1e-6);
  EXPECT_LT(Retrievability(card, card.Due + kMillisecondsPerDay), Retrievability(card, card.Due));
  EXPECT_EQ(Retrievability(FsrsCard{}, kNoon), 0.0);
}

// What the reference refuses (a clock set back, a memory no review can give) still
// gives a card the store can keep.
TEST(Fsrs, TakesAClockSetBackAndAnInvalidMemoryWithoutFailing) {
  const FsrsCard reviewed = ReviewCard(FsrsCard{}, kNoon, Rating::Good);
  const FsrsCard sameDay = ReviewCard(reviewed, kNoon + 1000, Rating::Good);
  const FsrsCard setBack = ReviewCard(reviewed, kNoon - 5 * kMillisecondsPerDay, Rating::Good);
  EXPECT_EQ(setBack.Stability, sameDay.Stability);
  EXPECT_EQ(setBack.Difficulty, sameDay.Difficulty);
  EXPECT_EQ(setBack.LastReview, kNoon - 5 * kMillisecondsPerDay);

  const FsrsCard fresh = ReviewCard(FsrsCard{}, kNoon, Rating::Again);
  for (double stability :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    FsrsCard broken = reviewed;
    broken.Stability = stability;
    broken.Reps = 7;
    broken.Lapses = 2;
    const FsrsCard again = ReviewCard(broken, kNoon, Rating::Again);
    EXPECT_EQ(again.Stability, fresh.Stability) << stability;
    EXPECT_EQ(again.Difficulty, fresh.Difficulty) << stability;
    EXPECT_EQ(again.Reps, 8);
    EXPECT_EQ(again.Lapses, 2);  // a first answer is no lapse
    EXPECT_EQ(Retrievability(broken, kNoon), 0.0);
  }
  FsrsCard hard = reviewed;
  hard.Difficulty = 11;
  EXPECT_EQ(ReviewCard(hard, kNoon, Rating::Good).Stability, reviewed.Stability);

  // There is one step in each phase: a step stored beyond it is that step.
  const FsrsCard learning = ReviewCard(FsrsCard{}, kNoon, Rating::Again);
  const FsrsCard relearning = ReviewCard(reviewed, kNoon + 3 * kMillisecondsPerDay, Rating::Again);
  for (const FsrsCard& inStep : {learning, relearning}) {
    const std::int64_t later = inStep.LastReview + 5 * kMinute;
    for (int step : {-1, 1, 7}) {
      FsrsCard stored = inStep;
      stored.LearningSteps = step;
      for (Rating rating : {Rating::Again, Rating::Good})
        EXPECT_EQ(ReviewCard(stored, later, rating), ReviewCard(inStep, later, rating)) << step;
    }
  }
}

}  // namespace
