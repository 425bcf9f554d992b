/*
 * Draws a sprite centred in its frame at one scale for both axes. Setting a new sprite looks up
 * its pixel size, and painting, sharpness and the inspector's report work from that; a sprite
 * without a size is not drawn.
 */
#include "platform/image.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/inspector.h"
#include "platform/stage.h"
#include "platform/theme.h"

namespace happo {

Image& Image::SetSprite(std::string_view sprite) {
  if (sprite == sprite_) return *this;
  sprite_ = sprite;
  pixels_ = stage().pictures().SizeOf(sprite);
  NeedsPaint();
  return *this;
}

float Image::SharpSide(float side) const {
  return pixels_ ? std::min(side, pixels_->x * theme::Sharpest) : side;
}

float Image::SpriteScale() const {
  if (!pixels_) return 0;
  const Rect room = inner();
  const float across = std::min(room.width, largest_) / pixels_->x;
  const float down = std::min(room.height, largest_) / pixels_->y;
  // A 100 by 50 sprite in a 200 by 200 frame fits at 2 and covers at 4. Room of negative size
  // gives 0, which Paint skips.
  return std::max(covers_ ? std::max(across, down) : std::min(across, down), 0.f);
}

void Image::Paint(Brush& brush) const {
  const float scale = SpriteScale();
  if (scale <= 0) return;
  const Rect room = inner();
  // A covering sprite reaches past the frame, and a partial fill cuts the picture without
  // rescaling it.
  if (covers_ || fill_ < 1) brush.Clip({room.x, room.y, room.width * fill_, room.height});
  brush.Sprite(
      {Rect::Around(room.centre(), *pixels_ * scale), sprite_, tint_, mirrored_, degrees_});
}

void Image::Describe(WidgetInfo& info) const {
  info.sprite = sprite_;
  if (sprite_.empty()) return;
  if (!pixels_) info.faults.push_back("no-sprite");
  if (inner().empty()) info.faults.push_back("clipped");
  // The frame as it is placed, which an animation may scale.
  const float placed = frame().width > 0 ? info.rect.width / frame().width : 1;
  if (pixels_) info.drawn = *pixels_ * (SpriteScale() * placed);
}

}  // namespace happo
