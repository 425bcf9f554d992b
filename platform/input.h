// What a host reports of the player's finger and keyboard, in canvas units.
#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace happo {

struct PointerDown {
  Vec2 at;
};
struct PointerMove {
  Vec2 at;
};
struct PointerUp {
  Vec2 at;
};
struct PointerCancel {};

struct Wheel {
  Vec2 at;
  float distance = 0;  // positive goes further down the list
};

struct TextEdited {
  std::string text;       // all that is settled
  std::string composing;  // what the input method is still working on
};
struct TextFinished {};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, PointerCancel, Wheel,
                                TextEdited, TextFinished>;

}  // namespace happo
