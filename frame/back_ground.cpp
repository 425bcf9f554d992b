#include "frame/back_ground.h"

#include <cmath>

#include "platform/canvas.h"

namespace happo {
namespace {

constexpr float Step = 0.0012f;
constexpr double Reach = 0.2;
constexpr float Overscan = 1.05f;  // so that the drift never bares an edge

}  // namespace

BackGround::BackGround(Node& parent, std::string_view sprite)
    : picture_(parent.Image("BackGround", sprite).Float().Cover().Scale(Overscan)),
      drift_(parent.scheduler()) {
  drift_.EveryFixedStep([this] { Move(); });
}

void BackGround::Move() {
  switch (swich) {
    case Heading::Right:
      if ((position_.x += Step) >= Reach) swich = Heading::Up;
      break;
    case Heading::Up:
      if ((position_.y += Step) >= Reach) swich = Heading::Left;
      break;
    case Heading::Left:
      if ((position_.x -= Step) <= -Reach) swich = Heading::Down;
      break;
    case Heading::Down:
      if ((position_.y -= Step) <= -Reach) swich = Heading::Right;
      break;
  }
  // Whole canvas units, so that a screen at rest is painted a few times a second, not sixty.
  const Vec2 offset = position_ * Canvas::WorldUnit;
  picture_.Offset({std::round(offset.x), std::round(offset.y)});
}

}  // namespace happo
