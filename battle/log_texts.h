// The words and colours in which the log and the floating texts tell of an effect.
#pragma once

#include <string>

#include "battle/rules/battle_listener.h"
#include "platform/color.h"

namespace happo {

std::string RowText(const LogEntry& entry);
// Empty when nothing floats.
std::string FloatingText(const LogEntry& entry);
Color ColorOf(DmageType type);
// Paler, to be read without an outline.
inline Color SmallTextColorOf(DmageType type) { return Mix(ColorOf(type), White, 0.3f); }

}  // namespace happo
