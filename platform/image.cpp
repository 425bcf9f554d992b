#include "platform/image.h"

#include "platform/host.h"
#include "platform/inspector.h"
#include "platform/stage.h"

namespace happo {

Image& Image::SetSprite(std::string_view sprite) {
  if (sprite == sprite_) return *this;
  sprite_ = sprite;
  pixels_ = stage().pictures().SizeOf(sprite);
  NeedsPaint();
  return *this;
}

void Image::Paint(Brush& brush) const {
  if (!pixels_) return;
  const Rect room = inner();
  const float across = std::min(room.width, largest_) / pixels_->x;
  const float down = std::min(room.height, largest_) / pixels_->y;
  const float scale = covers_ ? std::max(across, down) : std::min(across, down);
  if (scale <= 0) return;
  if (covers_ || fill_ < 1) brush.Clip({room.x, room.y, room.width * fill_, room.height});
  brush.Sprite(
      {Rect::Around(room.centre(), *pixels_ * scale), sprite_, tint_, mirrored_, degrees_});
}

void Image::Describe(WidgetInfo& info) const {
  info.sprite = sprite_;
  if (sprite_.empty()) return;
  if (!pixels_) info.faults.push_back("no-sprite");
  if (inner().empty()) info.faults.push_back("clipped");
}

}  // namespace happo
