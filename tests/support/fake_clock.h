#pragma once
// A clock for tests: it shows what it is set to and moves only when told.

#include <cstdint>

#include "exercise/clock.h"

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::int64_t now = 0) : now_(now) {}
  std::int64_t NowMilliseconds() const override { return now_; }
  void Set(std::int64_t now) { now_ = now; }
  void Advance(std::int64_t milliseconds) { now_ += milliseconds; }

 private:
  std::int64_t now_;
};
