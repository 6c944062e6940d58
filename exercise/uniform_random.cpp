#include "uniform_random.h"

#include <chrono>

std::uint32_t MillisecondTickCount() {
  // steady_clock counts from boot on Linux, like the tick count it stands for.
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
