// Colours, in sRGB with straight alpha.
#pragma once

#include <cstdint>

namespace happo {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  // This colour at a fraction of its opacity.
  constexpr Color Faded(float opacity) const {
    return {r, g, b, static_cast<std::uint8_t>(a * opacity + 0.5f)};
  }
  bool operator==(const Color&) const = default;
};

constexpr Color Rgb(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), 255};
}

// The colour a fraction `t` of the way from `from` to `to`.
constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t + 0.5f); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color White = Rgb(0xffffff);
inline constexpr Color Black = Rgb(0x000000);

}  // namespace happo
