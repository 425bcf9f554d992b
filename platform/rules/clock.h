// The local wall clock, and the game's fixed step.
#pragma once

#include <cstdint>

namespace happo {

// The frame runs its fixed steps at this length, in seconds, and timers count them.
inline constexpr float FixedStepSeconds = 0.02f;

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  // Seconds count from the start of 1970 on the same wall clock, with no time zones.
  static DateTime FromSeconds(std::int64_t seconds);
  std::int64_t ToSeconds() const;  // of a valid date

  // Whether the calendar has this moment, in the years 1 to 9999.
  bool IsValid() const;

  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace happo
