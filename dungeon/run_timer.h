// The clock of a timed run while the party is out of battle.
#pragma once

#include "platform/widgets.h"

namespace happo {

class UserData;

class RunTimer {
 public:
  RunTimer(Node& column, UserData& userData);

  // Shows the clock, and counts the run's time on, saving it as it goes.
  void Start();
  // Hides it, and saves the time it has reached.
  void Stop();

 private:
  void Show();

  UserData& userData_;
  Node& O_Timer;
  Label* T_Timer;
  Routines ticking_;
};

}  // namespace happo
