// After a won dungeon battle: each monster's new level, and what it did.
#pragma once

#include "battle/rules/battle_state.h"
#include "frame/panel.h"
#include "platform/widgets.h"

namespace happo {

class SE;

class ClearPanel {
 public:
  // The new level of each monster; none for one that is lost for good.
  using Levels = std::array<std::optional<int>, SideSize>;

  ClearPanel(Node& parent, SE& se, std::function<void()> on_close);

  void OpneClearPanel(const BattleState& state, const Levels& levels);
  void Hide() { root_.Hide(); }

 private:
  struct Row {
    Image* picture;
    Label* T_LevelUpAmountText;
    Label* T_AmountOfDamegeDealt;
    Label* T_AmountOfDamegeReceived;
    Label* T_AmountOfStatusChenged;
  };

  Row AddRow(BMNumber monster);

  SE& se_;
  Node& root_;
  Node& window_;
  Panel slide_;
  std::array<Row, SideSize> rows_;
  Routines typing_;
};

}  // namespace happo
