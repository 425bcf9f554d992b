/*
 * Holds a value from min_ to max_ and shows it as a knob on a track. DragTo turns a canvas point
 * into a value along the track and passes it to SetValue, which clamps it, asks for a repaint and
 * calls back.
 */
#include "platform/slider.h"

#include "platform/brush.h"
#include "platform/theme.h"
#include "platform/tween.h"

namespace happo {
namespace {

constexpr float Knob = 52;
constexpr float Thickness = 16;

// Shorter than the frame by one knob, so that the knob stays inside at both ends: a frame 252 wide
// has a track of 200.
Rect Track(Rect frame) { return Rect::Around(frame.centre(), {frame.width - Knob, Thickness}); }

}  // namespace

Slider::Slider(Stage& stage, std::string name, float min, float max,
               std::function<void(float)> on_change)
    : Styled(stage, std::move(name)),
      min_(min),
      max_(max),
      value_(min),
      on_change_(std::move(on_change)) {
  AtLeast(2 * theme::TapSize, theme::TapSize).OnTap([] {});
}

Slider& Slider::SetValue(float value) {
  // Written this way round so that NaN, which fails the comparison, becomes min_.
  value = value > min_ ? std::min(value, max_) : min_;
  if (std::exchange(value_, value) == value) return *this;
  NeedsPaint();
  on_change_(value);
  return *this;
}

void Slider::DragTo(Vec2 point) {
  const Rect track = Track(CanvasRect());
  SetValue(Lerp(min_, max_, (point.x - track.x) / track.width));
}

void Slider::Paint(Brush& brush) const {
  Rect track = Track(frame());
  brush.Box(track, theme::Well);
  track.width *= (value_ - min_) / (max_ - min_);
  brush.Box(track, theme::Well.Filled(theme::Gold));
  brush.Box(Rect::Around({track.right(), track.centre().y}, {Knob, Knob}),
            Flat(theme::Ink, Knob).Rimmed(theme::Gold, 6));
}

}  // namespace happo
