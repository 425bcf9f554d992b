#include "dungeon/run_timer.h"

namespace happo {

RunTimer::RunTimer(Node& column)
    : O_Timer(column.Row("Timer", theme::Gap).Height(40).Justify(Align::Centre).Hide()),
      ticking_(column.scheduler()) {
  O_Timer.Image("Mark", "Icon/clock").Size(36).Tint(theme::Gold);
  O_Timer.Label("Caption", theme::Caption, "TIME");
  T_Timer = &O_Timer.Label("Seconds", theme::Body.Sized(32).In(theme::Gold)).Width(220).OneLine();
}

void RunTimer::Start(float seconds) {
  time = seconds;
  O_Timer.Show();
  T_Timer->SetText(SecondsText(time));
  ticking_.StopAll();
  ticking_.EveryFixedStep([this] { T_Timer->SetText(SecondsText(time += FixedStep::Length)); });
}

float RunTimer::Stop() {
  ticking_.StopAll();
  O_Timer.Hide();
  return time;
}

}  // namespace happo
