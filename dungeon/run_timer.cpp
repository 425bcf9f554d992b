/*
 * Shows the run's clock and advances it at each fixed step between Start and Stop.
 */
#include "dungeon/run_timer.h"

#include "savedata/user_data.h"

namespace happo {

RunTimer::RunTimer(Node& column, UserData& userData)
    : userData_(userData),
      O_Timer(column.Row("Timer", theme::Gap).Height(40).Justify(Align::Centre).Hide()),
      ticking_(column.scheduler()) {
  O_Timer.Image("Mark", "Icon/clock").Size(36).Tint(theme::Gold);
  O_Timer.Label("Caption", theme::Caption, "TIME");
  T_Timer = &O_Timer.Label("Seconds", theme::Body.Sized(32).In(theme::Gold)).Width(220).OneLine();
}

void RunTimer::Start() {
  O_Timer.Show();
  Show();
  // A repeated Start would otherwise leave two tickers, and the clock would run twice as fast.
  ticking_.StopAll();
  ticking_.EveryFixedStep([this] {
    userData_.TickRunClock();
    Show();
  });
}

void RunTimer::Stop() {
  // Asked before hiding: a visible row means the timer was started, so a second Stop saves
  // nothing.
  if (O_Timer.shown()) userData_.TimeSave();
  ticking_.StopAll();
  O_Timer.Hide();
}

void RunTimer::Show() { T_Timer->SetText(SecondsText(userData_.time)); }

}  // namespace happo
