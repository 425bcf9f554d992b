// The top of the battle screen: the round, the clock of a timed run, the order of action and the
// options.
#pragma once

#include <optional>

#include "battle/rules/battle_state.h"
#include "platform/widgets.h"

namespace happo {

class RoundBar {
 public:
  RoundBar(Node& parent, std::function<void()> open_options);

  // `acting` is the battler whose turn it is, while a round runs.
  void Update(const BattleState& state, std::optional<BMNumber> acting);

  // Shows the run's time standing still, or no clock at all.
  void SetTimer(std::optional<float> seconds);
  // Runs the clock: `tick` counts a fixed step on it, and says the time reached.
  void StartTimer(std::function<float()> tick);
  void StopTimer() { ticking_.StopAll(); }
  float time() const { return time_; }

  Node& order() const { return *order_row_; }

 private:
  struct SortIcon {
    Node* place;
    Image* icon;
    Node* side_mark;
  };

  Label* T_BattleRoundText;
  Node* O_Timer;
  Label* T_Timer;
  Node* order_row_;
  PerBattler<SortIcon> order_;
  float time_ = 0;
  Routines ticking_;
};

}  // namespace happo
