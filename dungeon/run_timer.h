// The clock of a timed run while the party is out of battle.
#pragma once

#include "platform/widgets.h"

namespace happo {

class RunTimer {
 public:
  explicit RunTimer(Node& column);

  // Shows the clock, and counts on from `seconds`.
  void Start(float seconds);
  // Hides it, and returns what it had reached.
  float Stop();

 private:
  Node& O_Timer;
  Label* T_Timer;
  float time = 0;
  Routines ticking_;
};

}  // namespace happo
