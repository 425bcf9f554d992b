// The fade to black over a lost battle.
#pragma once

#include "platform/widgets.h"

namespace happo {

class LosePanel {
 public:
  explicit LosePanel(Node& parent) : panel_(parent.Stack("LosePanel").Box(Flat(Black)).Hide()) {}

  // From clear, every time.
  void Show() { panel_.routines().Restart(FadeTo(panel_.Show().Opacity(0), 1, FadeSeconds)); }
  void Hide() { panel_.Hide(); }

 private:
  static constexpr float FadeSeconds = 1.7f;

  Node& panel_;
};

}  // namespace happo
