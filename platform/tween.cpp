/*
 * Runs timed changes of a node's look as coroutines. Tween keeps the time and calls back with a
 * position along a curve; MoveTo, FadeTo and ScaleTo read where the node stands, blend from there
 * to the target and write the result through that callback. The node is held by reference, so it
 * must outlive the motion.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/node.h"

namespace happo {
namespace {

Routine Zoom(Node& window, float from, float to, bool appears, float seconds, Curve curve) {
  // Not a coroutine, so its parameters die on return: the lambda copies all of them but the
  // window.
  return Tween(seconds, ease::Linear, [=, &window](float t) {
    window.Scale(Lerp(from, to, curve(t))).Opacity(appears ? 2 * t : 1 - t);
  });
}

}  // namespace

Routine Tween(float seconds, Curve curve, std::function<void(float)> apply, int steps) {
  constexpr double Tolerance = 1e-5;
  // Without the tolerance, rounded step waits could sum to a hair under `seconds` and cost one
  // more wait.
  for (double gone = 0; gone + Tolerance < seconds;) {
    apply(curve(static_cast<float>(gone / seconds)));
    if (steps > 0) {
      gone += co_await Seconds{seconds / steps};
    } else {
      gone += co_await NextFrame{};
    }
  }
  apply(1);
}

Routine MoveTo(Node& node, Vec2 offset, float seconds, Curve curve) {
  const Vec2 from = node.look().offset;
  const Vec2 way = offset - from;
  // One step per canvas unit: a move by (30, 40) takes 50. No distance gives 0, which Tween takes
  // as once a frame.
  const auto units = static_cast<int>(std::ceil(std::hypot(way.x, way.y)));
  co_await Tween(
      seconds, curve, [&](float t) { node.Offset(Lerp(from, offset, t)); }, units);
}

Routine FadeTo(Node& node, float opacity, float seconds) {
  constexpr float Shades = 255;  // of an 8-bit alpha
  const float from = node.look().opacity;
  const auto shades = static_cast<int>(std::ceil(std::abs(opacity - from) * Shades));
  co_await Tween(
      seconds, ease::Linear, [&](float t) { node.Opacity(Lerp(from, opacity, t)); }, shades);
}

Routine ScaleTo(Node& node, float scale, float seconds, Curve curve) {
  const float from = node.look().scale;
  co_await Tween(seconds, curve, [&](float t) { node.Scale(Lerp(from, scale, t)); });
}

void Shake(Node& node) {
  constexpr float Amplitude = 0.2f * Canvas::WorldUnit;
  // The factor 1 - t is 0 at the last call, so no tremor is left behind.
  node.routines().Start(Tween(0.3f, ease::Linear, [&node](float t) {
    node.Tremor(Vec2{std::sin(t * 31), std::sin(t * 23)} * (Amplitude * (1 - t)));
  }));
}

Routine Play(Node& window, Animation animation) {
  switch (animation) {
    case Animation::PopUp:
      return Zoom(window, 0.92f, 1, true, 0.16f, ease::Out);
    case Animation::Close:
      return Zoom(window, 1, 0.94f, false, 0.1f, ease::Linear);
    case Animation::ArenaOpning:
      return Zoom(window, 0.4f, 1, true, 0.5f, ease::Overshoot);
  }
}

}  // namespace happo
