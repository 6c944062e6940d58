/*
 * Takes the C library's offset in seconds and returns whole minutes, so 7200 gives 120; a failed
 * conversion gives 0.
 */
#include "local_offset.h"

#include <ctime>

int LocalUtcOffsetMinutes(std::int64_t milliseconds) {
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}
