// A battle as the player lives it: the rules of rounds.h, paced by banners and pauses and shown on
// the battle screen.
#pragma once

#include <functional>

#include "battle/battle_screen.h"
#include "battle/rules/command_input.h"
#include "battle/rules/crystals.h"
#include "battle/rules/fought_rounds.h"
#include "battle/rules/setup.h"
#include "platform/rules/random.h"

namespace happo {

class TutorialController;

struct BattleHooks {
  // The battle is over and saved: hide its screen and go back to the map, or to the arena's menu.
  std::function<void()> SwitchMenu;
  std::function<void()> open_options;

  // These three are called only in an arena run.
  std::function<ArenaLineup()> ArenaFirstBattleSet;
  // Presents the two players, and then calls `start`.
  std::function<void(std::function<void()> start)> ArenaBattleStartEffect;
  std::function<void(Outcome)> ArenaClearSetting;
};

class BattleController {
 public:
  // Showing and hiding `S_Battle` is the caller's business.
  BattleController(Node& S_Battle, const Services& services, TutorialController& tutorial,
                   const SkillBook& skills, BattleHooks hooks);

  // The save data must hold the party and the enemies of the room, or the arena's run, and the
  // seed of the battle's dice.
  void StartBattleController();

 private:
  BattleScreen::Taps Taps();

  void ApplyTutorial();
  Routine BattleStartEffectBar(Banner::Kind banner);
  // A battle that a kill cut short goes on after its banner where it was.
  Routine DungeonStart(std::optional<FoughtRounds> fought);
  Routine ArenaStart();

  void BattoleSet();
  // Commits a round's commands with the round in a dungeon battle, and then fights it.
  void BattleStart(const FoughtRound& round);
  void AutoBattle();
  void AutoBattleSwitch();
  void RunRound();
  Routine MonsterSkillAction();

  // Calls the outcome, if it is one.
  bool Decides(Outcome outcome);
  void CallIventEffect(Outcome outcome);
  Routine OutcomeBanner(Outcome outcome);
  void SwitchMenu();

  bool InBossRoom() const;
  bool TakesCommands() const { return !ClearFlag && !round_runs_; }
  bool CanSwitchAuto() const { return !ClearFlag && SwitchAutoBattleFlag; }
  void Refresh();

  Services services_;
  UserData& userData_;
  TutorialController& tutorial_;
  BattleHooks hooks_;
  BattleState state_;
  CommandInput input_{state_};
  BattleScreen screen_;
  // The battle's own dice, which its set-up seeds: the game's go on as if no battle had been
  // fought.
  Random random_;
  Battle battle_;
  Routines routines_;

  bool ClearFlag =
      true;  // the battle is not in play: before the start banner ends, and from its outcome on
  bool round_runs_ = false;
  bool AutoFlag = false;
  bool SwitchAutoBattleFlag = true;  // once switched off, the switch rests until the next round
};

}  // namespace happo
