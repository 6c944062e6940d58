#pragma once
// The learner's days, in the local time the C library gives for each moment (TZ
// respected), so that a change of daylight-saving time moves no answer to another day.
// Times are milliseconds since the epoch, UTC.

#include <cstdint>

// The learner's day ends at 4:00 local time, as Anki's does: answers after midnight
// still belong to the evening's reviews, and the night's forms are due on waking.
inline constexpr int kLearnerDayEndsAtHour = 4;

// The start (local midnight) of the calendar day `daysLater` days after the one of time.
std::int64_t LocalDayStart(std::int64_t time, int daysLater = 0);

// The local calendar day of time, counted in days since 1970-01-01.
std::int64_t LocalDayNumber(std::int64_t time);

// The end of the learner's day `daysLater` days after the one of time: the first
// kLearnerDayEndsAtHour o'clock after time, local time, for daysLater 0.
std::int64_t LearnerDayEnd(std::int64_t time, int daysLater = 0);
