// The rounds that a battle has fought, kept in the save as they are fought: with the battle's seed,
// they are all that it takes to fight them again alike, so that a kill takes none of them back.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/battle.h"

namespace happo {

struct PlayerState;

// The player's commands as the round began, and whether the tactics then chose, which draws dice.
struct FoughtRound {
  struct Command {
    int skill = NormalAttack, slot = NoSlot;
    BMNumber target = 0;

    bool operator==(const Command&) const = default;
  };

  bool by_tactics = false;
  std::array<Command, SideSize> commands{};

  bool operator==(const FoughtRound&) const = default;
};

// The rounds that a battle has begun, and whether the last was cut short before its end.
struct FoughtRounds {
  std::vector<FoughtRound> rounds;
  bool last_under_way = false;
};

// Taken just before the tactics choose, or before the round starts when they do not.
FoughtRound CommandsOf(const BattleState& state, bool by_tactics);

// Gives the player's side the round's commands, and lets the tactics choose if they did.
void Command(Battle& battle, const FoughtRound& round);

// "T:999,999,0,…;H:…": each round as it begins, and a ";" as it ends. "" holds none.
std::string WithRound(std::string text, const FoughtRound& round);
std::string WithRoundEnded(std::string text);
// Nothing for a text that is not rounds of commands that the catalogue knows.
std::optional<FoughtRounds> ReadRounds(std::string_view text);

// Fights a dungeon battle that has been set up again, as the screen fought it, up to the opening of
// the round in which it was cut short: the crystals after the first opening, when a round was
// fought at all, and every round that ended, with its commands. A round cut short before its end is
// left to the screen. Stops at an outcome.
Outcome FightAgain(Battle& battle, const PlayerState& player, const FoughtRounds& fought);

}  // namespace happo
