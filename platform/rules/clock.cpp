/*
 * Converts date fields to a count of seconds and back with the chrono calendar, which supplies
 * month lengths and leap years.
 */
#include "platform/rules/clock.h"

#include <chrono>

namespace happo {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day DateOf(const DateTime& time) {
  return chrono::year{time.year} / time.month / time.day;
}

bool Within(int value, int first, int last) { return first <= value && value <= last; }

}  // namespace

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  const chrono::sys_seconds moment{chrono::seconds{seconds}};
  // Rounds down even before 1970: -1 gives the midnight of 31 December 1969 and a rest of 86399,
  // which is 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const auto rest = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = rest / 3600,
          .minute = rest / 60 % 60,
          .second = rest % 60};
}

std::int64_t DateTime::ToSeconds() const {
  const chrono::sys_seconds midnight = chrono::sys_days{DateOf(*this)};
  return midnight.time_since_epoch().count() + hour * 3600 + minute * 60 + second;
}

bool DateTime::IsValid() const {
  // The ranges are checked first because chrono's narrow fields may not hold larger values. The
  // calendar then rejects dates such as 30 February.
  return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) &&
         Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59) &&
         DateOf(*this).ok();
}

}  // namespace happo
