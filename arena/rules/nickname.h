// The nickname rule, shared by the game and the arena service.
#pragma once

#include <cstddef>
#include <string_view>

namespace happo {

inline constexpr std::size_t MaxNickNameLength = 8;

// A field takes more than a name may have, so that the player is told rather than cut short.
inline constexpr int TypedNameLimit = 24;

// The character rule alone, so the empty text passes.
constexpr bool NameVaridation(std::string_view name) {
  constexpr std::string_view Allowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
  return name.find_first_not_of(Allowed) == std::string_view::npos;
}

constexpr bool IsNickName(std::string_view name) {
  return !name.empty() && name.size() <= MaxNickNameLength && NameVaridation(name);
}

}  // namespace happo
