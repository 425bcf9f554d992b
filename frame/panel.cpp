/*
 * Moves a node by its offset, at once or with a tween, and fades in a screen that was hidden.
 */
#include "frame/panel.h"

namespace happo {

void Panel::PlaceAt(Vec2 position) {
  // A slide still under way would otherwise carry the node off from this position.
  slide_.StopAll();
  node_.Offset(position);
}

void Panel::StartSlidePanel(Vec2 target) {
  node_.Show();
  slide_.Restart(MoveTo(node_, target, motion_.duration, motion_.animCurve));
}

void EaseIn(Node& screen) {
  if (screen.shown()) return;
  screen.Show().routines().Start(Tween(0.16f, ease::Out, [&screen](float t) {
    screen.Opacity(t).Offset({0, Lerp(-24.f, 0.f, t)});
  }));
}

}  // namespace happo
