// The half of painting that every host shares: it turns canvas units into pixels, and repaints only
// the parts of the window in which a draw list differs from the one before it.
#pragma once

#include <span>
#include <vector>

#include "hosts/common/pixel_rect.h"
#include "hosts/common/sprite_index.h"
#include "platform/draw_list.h"

namespace happo {

// The other half: something that can be painted on. All its measures are pixels.
class Easel {
 public:
  struct Box {
    PixelRect rect;
    float radius = 0;
    Color top, bottom, rim;
    float rim_width = 0;
    bool operator==(const Box&) const = default;
  };
  struct Sprite {
    const SpriteIndex::Place* place;
    PixelRect rect;
    Color tint;
    bool mirrored;
    float degrees;
    bool operator==(const Sprite&) const = default;
  };

  virtual ~Easel() = default;
  // Takes the place of the clip before it, and lies inside the window.
  virtual void Clip(PixelRect clip) = 0;
  virtual void Paint(const Box& box) = 0;
  virtual void Paint(const Sprite& sprite) = 0;
  virtual void Paint(const DrawText& text) = 0;
  // Told before a repaint of the sprites and texts that it paints, so that what is not at hand may
  // be made side by side before it is wanted one after another.
  virtual void Prepare(std::span<const Sprite> /*sprites*/, std::span<const DrawText> /*texts*/) {}
};

class Painter {
 public:
  Painter(Easel& easel, const SpriteIndex& sprites, const Typeface& typeface)
      : easel_(easel), sprites_(sprites), typeface_(typeface) {}

  // Makes the easel show `list`, and gives the parts of it that were repainted.
  std::vector<PixelRect> Paint(const DrawList& list, const Viewport& viewport);
  // The easel has lost its picture, so the next painting is whole.
  void Forget() { forgotten_ = true; }

 private:
  // An item in pixels, so that a move too small to see is no difference.
  struct Mark {
    PixelRect bounds;  // of all that it may touch
    std::variant<Easel::Box, Easel::Sprite, DrawText> item;
    PixelRect clip;
    bool operator==(const Mark&) const = default;
  };

  std::vector<Mark> MarksOf(const DrawList& list) const;
  Mark MarkOf(const DrawBox& box) const;
  Mark MarkOf(const DrawSprite& sprite) const;
  Mark MarkOf(DrawText text) const;
  static std::vector<PixelRect> Differences(std::span<const Mark> before,
                                            std::span<const Mark> after);
  void Repaint(PixelRect area);

  Easel& easel_;
  const SpriteIndex& sprites_;
  const Typeface& typeface_;
  Viewport viewport_;
  bool forgotten_ = true;
  std::vector<Mark> marks_;
};

}  // namespace happo
