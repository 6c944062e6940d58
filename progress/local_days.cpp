#include "local_days.h"

#include <ctime>

#include "progress/fsrs.h"

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The local date and time of time; false for a time the C library cannot convert.
bool LocalTime(std::int64_t time, std::tm& local) {
  tzset();  // a TZ set since the last call counts
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(time, 1000));
  return localtime_r(&seconds, &local) != nullptr;
}

// The moment of that local date and hour, days normalised as mktime does; -1 when none.
std::int64_t LocalMoment(std::tm local, int daysLater, int hour) {
  local.tm_mday += daysLater;
  local.tm_hour = hour;
  local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;  // whatever the offset of that day is
  const std::time_t seconds = std::mktime(&local);
  return seconds == static_cast<std::time_t>(-1) ? -1 : std::int64_t{seconds} * 1000;
}

// Days from 1970-01-01 to the civil date, in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

// Out of the C library's range, the days are those of UTC.
std::int64_t LocalDayStart(std::int64_t time, int daysLater) {
  std::tm local{};
  const std::int64_t start = LocalTime(time, local) ? LocalMoment(local, daysLater, 0) : -1;
  if (start != -1) return start;
  return (FloorDiv(time, kMillisecondsPerDay) + daysLater) * kMillisecondsPerDay;
}

std::int64_t LocalDayNumber(std::int64_t time) {
  std::tm local{};
  if (!LocalTime(time, local)) return FloorDiv(time, kMillisecondsPerDay);
  return DaysFromCivil(std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday);
}

std::int64_t LearnerDayEnd(std::int64_t time, int daysLater) {
  std::tm local{};
  if (LocalTime(time, local)) {
    const int days = daysLater + (local.tm_hour < kLearnerDayEndsAtHour ? 0 : 1);
    const std::int64_t end = LocalMoment(local, days, kLearnerDayEndsAtHour);
    if (end != -1) return end;
  }
  const std::int64_t hour = std::int64_t{kLearnerDayEndsAtHour} * 3600000;
  return (FloorDiv(time - hour, kMillisecondsPerDay) + 1 + daysLater) * kMillisecondsPerDay + hour;
}
