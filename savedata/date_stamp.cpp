#include "savedata/date_stamp.h"

#include <limits>

#include "platform/rules/numbers.h"
#include "savedata/keys.h"

namespace happo {
namespace {

// Whether the six make a date is judged on all of them together.
constexpr Allowed AnyPart{.max = std::numeric_limits<int>::max(), .fallback = -1};

// Stops short of the ends of the int range, so that a caller can subtract it from a waiting time.
int UnitsBetween(const DateTime& then, const DateTime& now, double seconds_per_unit) {
  const auto seconds = static_cast<double>(now.ToSeconds() - then.ToSeconds());
  return std::clamp(RoundToInt(seconds / seconds_per_unit), -allowed::Amount.max,
                    allowed::Amount.max);
}

}  // namespace

void StampKeys(Keys& keys, std::string_view name, DateTime& moment) {
  keys.Number(Cat(name, "_year"), moment.year, AnyPart);
  keys.Number(Cat(name, "_month"), moment.month, AnyPart);
  keys.Number(Cat(name, "_day"), moment.day, AnyPart);
  keys.Number(Cat(name, "_hour"), moment.hour, AnyPart);
  keys.Number(Cat(name, "_minute"), moment.minute, AnyPart);
  keys.Number(Cat(name, "_second"), moment.second, AnyPart);
}

void WriteStamp(Store& store, std::string_view name, DateTime moment) {
  Keys keys = Keys::Saving(store);
  StampKeys(keys, name, moment);
}

DateTime ReadStamp(const Store& store, std::string_view name) {
  DateTime moment;
  Keys keys = Keys::Loading(store);
  StampKeys(keys, name, moment);
  return moment.IsValid() ? moment : LongAgo;
}

int MinutesBetween(const DateTime& then, const DateTime& now) {
  return UnitsBetween(then, now, 60);
}

int HoursBetween(const DateTime& then, const DateTime& now) {
  return UnitsBetween(then, now, 60 * 60);
}

}  // namespace happo
