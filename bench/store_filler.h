#pragma once
// A learner's store of any size, for the benchmarks: answers spread over months, a few
// sessions an evening with rest days, every form of the lexicon, a quarter of them
// wrong with the mistakes learners make, written through the store itself so that the
// rows and schedules are the program's own.

#include <cstdint>
#include <string>
#include <vector>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "lexicon/verb.h"

// A clock the filler and the benchmarks set by hand.
class BenchClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() const override { return now_; }
  void Set(std::int64_t now) { now_ = now; }
  void Advance(std::int64_t milliseconds) { now_ += milliseconds; }

 private:
  std::int64_t now_ = 0;
};

// Judged answers to drawn questions of every tense, right and wrong in the filler's
// proportion, the same for the same seed.
std::vector<JudgedAnswer> LearnerAnswers(const TVerbs0& verbs, int count, unsigned seed);

// Days the filler spreads `answers` over: from a month for a few thousand to two years.
int DaysOfAnswers(int answers);

// Makes the store at path (which must not exist) with `answers` answers, the last one
// shortly before `end` (milliseconds since the epoch), leaving the clock at end. False
// when the store fails.
bool FillStore(const std::string& path, int answers, std::int64_t end, const TVerbs0& verbs, BenchClock& clock);
