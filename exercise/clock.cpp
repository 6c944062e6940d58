/*
 * Reads the system's wall clock, which can jump when adjusted.
 */
#include "clock.h"

#include <chrono>

std::int64_t SystemClock::NowMilliseconds() const {
  // The cast truncates to whole milliseconds.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
