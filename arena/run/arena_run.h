// The arena in the dungeon scene: five battles from one menu, and then the result.
#pragma once

#include "arena/connection.h"
#include "arena/run/battle_opening.h"
#include "arena/run/run_menu.h"
#include "arena/run/run_result.h"
#include "battle/rules/setup.h"

namespace happo {

class DungeonFrame;

struct ArenaRunHooks {
  std::function<void()> SwitchBattele, BackStart;
};

class ArenaRun {
 public:
  ArenaRun(DungeonFrame& frame, ArenaRunHooks hooks);

  // When the scene starts, and after each battle.
  void StartArena();

  // For the battle.
  ArenaLineup ArenaFirstBattleSet();
  void ArenaBattleStartEffect(std::function<void()> start) { opening_.Play(std::move(start)); }
  void ArenaClearSetting(Outcome outcome);

 private:
  // The service deals each battle as it begins, and counts the run when it ends.
  void ArenaBattleStart();
  void ArenaResult();
  void ShowResult(const std::optional<RunSummary>& counted);

  DungeonFrame& frame_;
  const Services& services_;
  ArenaRunHooks hooks_;
  Node& ArenaContents;
  Node& ArenaMenuPanel;
  Node& ArenaResultPanel;
  Connection connection_;
  RunMenu menu_;
  RunResult result_;
  BattleOpening opening_;
};

}  // namespace happo
