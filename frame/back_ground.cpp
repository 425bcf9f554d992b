#include "frame/back_ground.h"

#include <cmath>

#include "platform/canvas.h"

namespace happo {
namespace {

// Whole canvas units, so that a screen at rest is painted six times a second, not sixty.
constexpr float Step = 1 / Canvas::WorldUnit;
constexpr double StepSeconds = 1 / 6.0;
constexpr float Reach = 0.2f - Step / 2;  // whatever the sum of the steps rounds to
constexpr float Overscan = 1.05f;         // so that the drift never bares an edge

// On time however long the frames are.
Routine Drift(const Scheduler& clock, std::function<void()> move) {
  for (double next = clock.now() + StepSeconds;; next += StepSeconds) {
    co_await Seconds{next - clock.now()};
    move();
  }
}

}  // namespace

BackGround::BackGround(Node& parent, std::string_view sprite)
    : picture_(parent.Image("BackGround", sprite).Float().Cover().Scale(Overscan)),
      drift_(parent.scheduler()) {
  drift_.Start(Drift(parent.scheduler(), [this] { Move(); }));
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
  const Vec2 offset = position_ * Canvas::WorldUnit;
  picture_.Offset({std::round(offset.x), std::round(offset.y)});
}

}  // namespace happo
