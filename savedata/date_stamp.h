// Moments that the game remembers across restarts, as six keys of local time: Ad_year to Ad_second.
#pragma once

#include <string_view>

#include "platform/rules/clock.h"

namespace happo {

class Keys;
class Store;

inline constexpr DateTime LongAgo{.year = 1990, .month = 1, .day = 1};

// The six keys of the stamp `name`, described once for both ways.
void StampKeys(Keys& keys, std::string_view name, DateTime& moment);
void WriteStamp(Store& store, std::string_view name, DateTime moment);

// A stamp that is absent or no date is LongAgo.
DateTime ReadStamp(const Store& store, std::string_view name);

// Rounded to the nearest, halves to the even neighbour; negative if the clock was set back.
int MinutesBetween(const DateTime& then, const DateTime& now);
int HoursBetween(const DateTime& then, const DateTime& now);

}  // namespace happo
