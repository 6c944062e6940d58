#pragma once
// Minutes from UTC of the learner's local time, which the progress figures count days by.

#include <cstdint>

// At that moment (milliseconds since 1970-01-01 UTC), as the C library's time zone has it.
int LocalUtcOffsetMinutes(std::int64_t milliseconds);
