// How the outcome of an arena battle, and a change of rating, are shown.
#pragma once

#include "platform/theme.h"
#include "savedata/arena_data.h"

namespace happo {

struct OutcomeLook {
  std::string_view word;
  Color color;
};

inline constexpr Slots<OutcomeLook, 4> OutcomeLooks{
    {{{"", theme::Line}, {"WIN", theme::Gold}, {"LOSE", theme::Alarm}, {"DRAW", theme::Diamond}}}};

constexpr Color ColorOfChange(int change) {
  return change > 0 ? theme::Health : change < 0 ? theme::Alarm : theme::Ink;
}

}  // namespace happo
