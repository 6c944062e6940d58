#pragma once
// The time of day comes through this interface, so tests can run on a fake clock.

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t NowMilliseconds() const = 0;
};

// The system's wall clock.
class SystemClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() const override;
};
