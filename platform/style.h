// How boxes, texts and buttons look. The game's own styles are in theme.h.
#pragma once

#include "platform/color.h"

namespace happo {

enum class Align { Fill, Start, Centre, End };  // Start is the left, or the top

// The modifiers build their copies by position, so a new field must be passed on in each of them,
// or it falls back to its default there.
struct BoxStyle {
  Color top, bottom;
  float radius = 0;
  Color rim;
  float rim_width = 0;

  constexpr BoxStyle Filled(Color fill) const { return Filled(fill, fill); }
  constexpr BoxStyle Filled(Color upper, Color lower) const {
    return {upper, lower, radius, rim, rim_width};
  }
  constexpr BoxStyle Rounded(float corner) const { return {top, bottom, corner, rim, rim_width}; }
  constexpr BoxStyle Rimmed(Color color, float width) const {
    return {top, bottom, radius, color, width};
  }
  bool operator==(const BoxStyle&) const = default;
};

// Leaves the rim at its defaults, with no width; chain Rimmed to add one.
constexpr BoxStyle Flat(Color fill, float radius = 0) { return {fill, fill, radius}; }

// A default style has size 0, which gives its text no width, since advances are multiplied by the
// size. As with BoxStyle, the copies below list the fields in order.
struct TextStyle {
  float size = 0;
  Color color;
  Align align = Align::Start;
  Color outline;
  float outline_width = 0;

  // Returns a changed copy, as the other modifiers do, so calls chain and a shared style stays as
  // it was.
  constexpr TextStyle Sized(float em) const { return {em, color, align, outline, outline_width}; }
  constexpr TextStyle In(Color ink) const { return {size, ink, align, outline, outline_width}; }
  constexpr TextStyle Centred() const {
    return {size, color, Align::Centre, outline, outline_width};
  }
  constexpr TextStyle Right() const { return {size, color, Align::End, outline, outline_width}; }
  constexpr TextStyle Outlined(float width, Color edge = Black) const {
    return {size, color, align, edge, width};
  }
  bool operator==(const TextStyle&) const = default;
};

struct ButtonStyle {
  BoxStyle box;
  TextStyle text;
};

}  // namespace happo
