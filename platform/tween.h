// Motion. Each of these is a routine: start it, or co_await it inside another.
#pragma once

#include "platform/geometry.h"
#include "platform/routine.h"

namespace happo {

class Node;

// Maps the fraction of the time gone to the fraction of the way travelled.
using Curve = float (*)(float);

namespace ease {
constexpr float Linear(float t) { return t; }
constexpr float In(float t) { return t * t * t; }
constexpr float Out(float t) { return 1 - In(1 - t); }
constexpr float InOut(float t) { return t * t * (3 - 2 * t); }
// Goes a little too far, and settles.
constexpr float Overshoot(float t) { return 1 - (1 - t) * (1 - t) * (1 - 2.7f * t); }
}  // namespace ease

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

// Calls `apply` at once with 0, then once a frame along the curve, and last with exactly 1. With
// `steps`, it waits at least a step's share of the time between calls: a slow motion that moves a
// canvas unit a step is painted as often as it shows, not once a frame.
Routine Tween(float seconds, Curve curve, std::function<void(float)> apply, int steps = 0);

Routine MoveTo(Node& node, Vec2 offset, float seconds, Curve curve = ease::Out);
Routine FadeTo(Node& node, float opacity, float seconds);
Routine ScaleTo(Node& node, float scale, float seconds, Curve curve = ease::Out);

// Starts the game's one shake, 0.2 world units each way for 0.3 seconds, and returns.
void Shake(Node& node);

// The animations of a pop-up window.
enum class Animation { PopUp, Close, ArenaOpning };
Routine Play(Node& window, Animation animation);

}  // namespace happo
