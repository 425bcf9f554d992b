// The words and colours in which the log and the floating texts tell of an effect.
#pragma once

#include <string>

#include "battle/battle_listener.h"
#include "platform/color.h"

namespace happo {

inline constexpr Color RaisedColor = Rgb(0xff4500);
inline constexpr Color LoweredColor = Rgb(0x00bfff);
inline constexpr Color HealedColor = Rgb(0xadff2f);

std::string RowText(const LogEntry& entry);
// Empty when nothing floats.
std::string FloatingText(const LogEntry& entry);
Color ColorOf(DmageType type);

}  // namespace happo
