#include "uniform_random.h"

#include <chrono>

std::uint32_t MillisecondTickCount() {
  // steady_clock counts from boot on Linux, like the tick count it stands for.
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

int SeededRandom::Below(int bound) {
  // The engine's 32-bit outputs below the largest multiple of bound, so that each
  // remainder is as likely as the others.
  const auto range = static_cast<std::uint64_t>(bound);
  const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
  std::uint64_t drawn = engine_();
  while (drawn >= limit) drawn = engine_();
  return static_cast<int>(drawn % range);
}
