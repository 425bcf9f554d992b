// A sprite, as large as fits its frame without distortion. It has no size of its own: give it
// Size, Aspect or Grow.
#pragma once

#include <limits>

#include "platform/node.h"

namespace happo {

class Image : public Styled<Image, Node> {
 public:
  using Styled::Styled;

  // "Atlas/name", or empty for nothing.
  Image& SetSprite(std::string_view sprite);
  Image& Tint(Color tint) { return Set(tint_, tint); }
  Image& Mirror(bool mirrored) { return Set(mirrored_, mirrored); }
  Image& Rotate(float degrees) { return Set(degrees_, degrees); }
  // Shows only this fraction of the frame, from the left.
  Image& SetFill(float fill) { return Set(fill_, std::clamp(fill, 0.f, 1.f)); }
  // Stays this small, in the middle of a larger frame.
  Image& AtMost(float side) { return Set(largest_, side); }
  // `side`, or less where the sprite's pixels would be drawn softer than that.
  float SharpSide(float side) const;
  // Covers the whole frame instead, and is cropped to it.
  Image& Cover() { return Set(covers_, true); }

  void Paint(Brush& brush) const override;
  void Describe(WidgetInfo& info) const override;

 private:
  // How many times its pixels the sprite is drawn at in the frame; 0 when it is not drawn.
  float SpriteScale() const;
  template <class T>
  Image& Set(T& field, T value) {
    if (std::exchange(field, value) != value) NeedsPaint();
    return *this;
  }

  std::string sprite_;
  std::optional<Vec2> pixels_;
  Color tint_ = White;
  float degrees_ = 0, fill_ = 1, largest_ = std::numeric_limits<float>::max();
  bool mirrored_ = false, covers_ = false;
};

}  // namespace happo
