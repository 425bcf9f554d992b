// A dungeon battle's dealings with the run: who goes in, and what the outcome leaves behind.
#pragma once

#include <optional>

#include "battle/rules/crystals.h"
#include "battle/rules/setup.h"

namespace happo {

class UserData;
struct Monster;
struct PlayerState;

Battler BattlerOf(const Monster& monster, int tactic);

// The party against the enemies of its room, with the dice of the battle under way.
DungeonLineup LineupOf(const PlayerState& player);

// Begins a battle in the party's room with dice of its own, and commits it with its enemies: fought
// again after a kill, it is the same battle.
void BeginBattle(UserData& userData, Random& random);

// The tutorial's enemies are fixed: feeble ones to learn on, and a boss that cannot be beaten.
void WeakenEnemies(BattleState& state);
void SendTutorialBoss(BattleState& state);

// The player's crystal, if one was brought, and then the enemies', which it draws.
void AwakeCrystals(Battle& battle, const PlayerState& player);

// The level at which a beaten enemy would join.
int RecruitLevel(int floor, bool with_pink_berry);

// Books a win: HP and levels, the recruit on offer, and the state of the room.
void ClearSetting(PlayerState& player, const BattleState& state, Random& random, bool in_tutorial);

// These book the outcome and commit it, so that a kill under its banner neither escapes it nor
// earns it twice. `time` is the clock of a timed run.
void SaveWin(UserData& userData, const BattleState& state, Random& random, float time,
             bool in_tutorial);
void SaveLoss(UserData& userData);

// After a win: each party monster's new level, or none if it is lost for good.
std::array<std::optional<int>, SideSize> PartyLevels(const PlayerState& player);

// The boss of a time attack's third floor leads straight on.
bool SkipsClearPanel(const PlayerState& player);

}  // namespace happo
