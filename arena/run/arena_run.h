// The arena in the dungeon scene: five battles from one menu, and then the result.
#pragma once

#include "arena/run/battle_opening.h"
#include "arena/run/run_menu.h"
#include "arena/run/run_result.h"
#include "battle/setup.h"

namespace happo {

struct ArenaRunHooks {
  std::function<void()> SwitchBattele;
  std::function<void()> DiaUI;  // the balance has changed
  std::function<void()> BackStart;
};

class ArenaRun {
 public:
  // `ArenaContents` is a column, which the menu and the result fill in turn.
  ArenaRun(Node& ArenaContents, const Services& services, ArenaRunHooks hooks);

  // When the scene starts, and after each battle.
  void StartArena();

  // For the battle.
  ArenaLineup ArenaFirstBattleSet();
  void ArenaBattleStartEffect(std::function<void()> start) { opening_.Play(std::move(start)); }
  void ArenaClearSetting(Outcome outcome);

 private:
  void ArenaBattleStart();
  void ArenaResult();

  Services services_;
  ArenaRunHooks hooks_;
  Node& ArenaMenuPanel;
  Node& ArenaResultPanel;
  RunMenu menu_;
  RunResult result_;
  BattleOpening opening_;
};

}  // namespace happo
