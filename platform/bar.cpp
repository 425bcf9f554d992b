/*
 * Keeps the goal apart from the fill on show: SetFill moves both at once, while GlideTo sets the
 * goal and lets a tween bring the shown fill there.
 */
#include "platform/bar.h"

#include "platform/brush.h"
#include "platform/theme.h"
#include "platform/tween.h"

namespace happo {
namespace {

// NaN fails the comparison, so 0/0 gives an empty bar, while 5/0 is infinite and gives a full one.
float Fraction(float fill) { return fill > 0 ? std::min(fill, 1.f) : 0; }

}  // namespace

Bar::Bar(Stage& stage, std::string name, Color color)
    : Styled(stage, std::move(name)), color_(color), glide_(scheduler()) {
  Height(18).Box(theme::Well);
}

Bar& Bar::SetColor(Color color) {
  if (std::exchange(color_, color) != color) NeedsPaint();
  return *this;
}

Bar& Bar::SetFill(float fill) {
  glide_.StopAll();
  ShowFill(goal_ = Fraction(fill));
  return *this;
}

Bar& Bar::GlideTo(float fill, float seconds) {
  // Asking again for the same goal leaves a glide under way alone instead of starting it over.
  if (std::exchange(goal_, Fraction(fill)) == Fraction(fill)) return *this;
  glide_.Restart(
      Tween(seconds, ease::Out, [this, from = fill_](float t) { ShowFill(Lerp(from, goal_, t)); }));
  return *this;
}

void Bar::ShowFill(float fill) {
  if (std::exchange(fill_, fill) != fill) NeedsPaint();
}

void Bar::Paint(Brush& brush) const {
  if (fill_ <= 0) return;
  Rect filled = inner();
  filled.width = std::max(filled.width * fill_, filled.height / 2);  // a last point still shows
  brush.Box(filled, theme::Well.Filled(Mix(color_, White, 0.2f), color_));
}

}  // namespace happo
