// What can be said of any node: its size and place, its look, and how it takes a touch.
// The setters chain, and keep the widget's own type: `&row.Label("Name", theme::Body).Grow()`.
#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.h"
#include "platform/style.h"

namespace happo {

class Stage;

// How a node arranges its children. A Stack lays each of them over its whole area.
enum class Flow { Stack, Row, Column, Grid };

struct LayoutTraits {
  Flow flow = Flow::Stack;
  int columns = 1;
  float gap = 0;
  Insets padding;
  Align justify = Align::Start;
  std::optional<float> width, height, aspect;
  std::optional<float> tallest;  // a growing grid's rows, in its cells' widths
  Vec2 minimum;
  float grow = 0;
  Align across = Align::Fill, down = Align::Fill;
  bool floating = false, safe = false, scrolls = false, shown = true;
};

struct LookTraits {
  BoxStyle box;
  Vec2 offset, tremor;
  float scale = 1, opacity = 1;
  bool clips = false;
};

struct TouchTraits {
  std::function<void()> on_tap;
  std::function<void(Vec2 from, Vec2 to)> on_swipe;
  bool blocks = false, enabled = true, inert = false, silent = false;
};

class NodeTraits {
 public:
  explicit NodeTraits(Stage& stage) : stage_(stage) {}

  Stage& stage() const { return stage_; }
  const LayoutTraits& layout() const { return layout_; }
  const LookTraits& look() const { return look_; }
  const TouchTraits& touch() const { return touch_; }
  bool shown() const { return layout_.shown; }

 protected:
  void NeedsLayout();
  void NeedsPaint();

  LayoutTraits layout_;
  LookTraits look_;
  TouchTraits touch_;

 private:
  Stage& stage_;
};

template <class Self, class Base>
class Styled : public Base {
 public:
  using Base::Base;

  // A hidden node takes no room.
  Self& Show(bool shown = true) { return Lay(&LayoutTraits::shown, shown); }
  Self& Hide() { return Show(false); }

  // Size. Left alone, a node is as large as its contents along a row or column, and fills it
  // across.
  Self& Width(float width) { return Lay(&LayoutTraits::width, width); }
  Self& Height(float height) { return Lay(&LayoutTraits::height, height); }
  Self& Size(float width, float height) { return Width(width).Height(height); }
  Self& Size(float side) { return Size(side, side); }
  Self& AtLeast(float width, float height) {
    return Lay(&LayoutTraits::minimum, Vec2{width, height});
  }
  // The height follows the width.
  Self& Aspect(float width_by_height) { return Lay(&LayoutTraits::aspect, width_by_height); }
  // Takes a share of whatever room the others in its row or column leave, large or small.
  Self& Grow(float weight = 1) { return Lay(&LayoutTraits::grow, weight); }
  // Keeps the rows of a growing grid at most this many times as tall as its cells are wide, and
  // spreads them apart with what they leave of its height.
  Self& RowsAtMost(float times_width) { return Lay(&LayoutTraits::tallest, times_width); }

  // Place. Any alignment but Fill gives the node its natural size that way.
  Self& Anchor(Align across, Align down) {
    Lay(&LayoutTraits::across, across);
    return Lay(&LayoutTraits::down, down);
  }
  Self& Centre() { return Anchor(Align::Centre, Align::Centre); }
  // Lies over the parent's whole frame and takes no room in it: a badge, a cover.
  Self& Float() { return Lay(&LayoutTraits::floating, true); }

  // Contents.
  Self& Pad(Insets padding) { return Lay(&LayoutTraits::padding, padding); }
  Self& Pad(float sides, float ends) { return Pad(Insets{ends, sides, ends, sides}); }
  Self& Pad(float all) { return Pad(all, all); }
  // Where a row or column puts its children when they leave room over.
  Self& Justify(Align justify) { return Lay(&LayoutTraits::justify, justify); }
  // Keeps the contents of a full-screen node clear of notches.
  Self& SafeArea() { return Lay(&LayoutTraits::safe, true); }

  // Look. Offset and scale move the picture and its touch area, and leave the layout alone.
  Self& Box(const BoxStyle& box) { return Restyle(&LookTraits::box, box); }
  Self& Offset(Vec2 offset) { return Restyle(&LookTraits::offset, offset); }
  Self& Tremor(Vec2 tremor) { return Restyle(&LookTraits::tremor, tremor); }
  Self& Scale(float scale) { return Restyle(&LookTraits::scale, scale); }
  Self& Opacity(float opacity) {
    return Restyle(&LookTraits::opacity, std::clamp(opacity, 0.f, 1.f));
  }
  Self& Clip() { return Restyle(&LookTraits::clips, true); }

  // Touch. A touch passes through every node that has none of these.
  Self& OnTap(std::function<void()> on_tap) {
    this->touch_.on_tap = std::move(on_tap);
    return Repainted();
  }
  // Hears of any drag on the screen that nothing in front of this node blocks.
  Self& OnSwipe(std::function<void(Vec2 from, Vec2 to)> on_swipe) {
    this->touch_.on_swipe = std::move(on_swipe);
    return Repainted();
  }
  // A tap on it still calls back, but plays no tap sound.
  Self& Silent(bool silent = true) { return Retouch(&TouchTraits::silent, silent); }
  // Keeps touches from what lies behind.
  Self& Block() { return Retouch(&TouchTraits::blocks, true); }
  // A disabled node is dimmed, and swallows the taps on itself and its children.
  Self& Enable(bool enabled) { return Retouch(&TouchTraits::enabled, enabled); }
  // Touches pass through an inert node and its children.
  Self& Inert(bool inert = true) { return Retouch(&TouchTraits::inert, inert); }

 private:
  template <class Trait, class Value>
  static bool Change(Trait& trait, const Value& value) {
    if (trait == value) return false;
    trait = value;
    return true;
  }
  Self& Lay(auto trait, const auto& value) {
    if (Change(this->layout_.*trait, value)) this->NeedsLayout();
    return self();
  }
  Self& Restyle(auto trait, const auto& value) {
    return Change(this->look_.*trait, value) ? Repainted() : self();
  }
  Self& Retouch(auto trait, bool value) {
    return Change(this->touch_.*trait, value) ? Repainted() : self();
  }
  Self& Repainted() {
    this->NeedsPaint();
    return self();
  }
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace happo
