/*
 * Turns a battle's rounds into text and back, and fights them again from it. CommandsOf and
 * WithRound describe a round as it begins, WithRoundEnded closes it, and ReadRounds restores the
 * list that FightAgain feeds through Command into the ordinary round functions. Dice are drawn
 * along the way, so a change to the order of calls in FightAgain would change the battle it
 * arrives at.
 */
#include "battle/rules/fought_rounds.h"

#include "battle/rules/dungeon_battle.h"
#include "battle/rules/rounds.h"
#include "platform/rules/strings.h"
#include "savedata/player_state.h"

namespace happo {
namespace {

constexpr char ByTactics = 'T', ByHand = 'H';
// A skill, a slot and a target for each monster.
constexpr int FieldsPerRound = 3 * SideSize;

// Slot and target are checked against the sizes they will index, so a command that passes can be
// put into the battle state. Whether the skill really sits in that slot is not checked.
bool IsCommand(const FoughtRound::Command& command) {
  return IsSkillID(command.skill) &&
         (command.slot == NoSlot || (command.slot >= 0 && command.slot < SkillSlotCount)) &&
         command.target >= 0 && command.target < BattlerCount;
}

std::optional<FoughtRound> ReadRound(std::string_view text) {
  // The length is tested first, because the two characters after it are read by index.
  if (text.size() < 2 || (text[0] != ByTactics && text[0] != ByHand) || text[1] != ':')
    return std::nullopt;
  const std::vector<std::string_view> fields = Split(text.substr(2), ',');
  if (fields.size() != FieldsPerRound) return std::nullopt;
  FoughtRound round{.by_tactics = text[0] == ByTactics};
  for (int monster = 0; monster < SideSize; ++monster) {
    const std::optional<int> skill = ParseInt(fields[3 * monster]),
                             slot = ParseInt(fields[3 * monster + 1]),
                             target = ParseInt(fields[3 * monster + 2]);
    if (!skill || !slot || !target) return std::nullopt;
    round.commands[monster] = {*skill, *slot, *target};
    if (!IsCommand(round.commands[monster])) return std::nullopt;
  }
  return round;
}

}  // namespace

FoughtRound CommandsOf(const BattleState& state, bool by_tactics) {
  FoughtRound round{.by_tactics = by_tactics};
  for (BMNumber monster : PlayerSide) {
    round.commands[monster] = {state.UseSkill_ID[monster], state.ActionSkillSlotNumber[monster],
                               state.Target_ID[monster]};
  }
  return round;
}

void Command(Battle& battle, const FoughtRound& round) {
  for (BMNumber monster : PlayerSide) {
    const FoughtRound::Command& command = round.commands[monster];
    battle.state.UseSkill_ID[monster] = command.skill;
    battle.state.ActionSkillSlotNumber[monster] = command.slot;
    battle.state.Target_ID[monster] = command.target;
  }
  // The tactics run only after the recorded commands are back in place, so they start from what
  // stood there when the round was recorded.
  if (round.by_tactics) AutoBattleSet(battle);
}

std::string WithRound(std::string text, const FoughtRound& round) {
  text += round.by_tactics ? ByTactics : ByHand;
  text += ':';
  for (BMNumber monster : PlayerSide) {
    const FoughtRound::Command& command = round.commands[monster];
    // Commas stand only between fields; one at the end would add a field, and ReadRound accepts
    // nothing but the exact count.
    text += Cat(monster == 0 ? "" : ",", command.skill, ",", command.slot, ",", command.target);
  }
  return text;
}

std::string WithRoundEnded(std::string text) { return text + ';'; }

// Splitting at the semicolons leaves an empty last part when the last round ended. "A;B;" holds
// two ended rounds, while in "A;B" round B is still under way. One bad round, an empty part in
// between, or more than RoundLimit rounds refuses the whole text.
std::optional<FoughtRounds> ReadRounds(std::string_view text) {
  FoughtRounds fought;
  if (text.empty()) return fought;
  std::vector<std::string_view> parts = Split(text, ';');
  fought.last_under_way = !parts.back().empty();
  if (!fought.last_under_way) parts.pop_back();
  for (std::string_view part : parts) {
    const std::optional<FoughtRound> round = ReadRound(part);
    if (!round || std::ssize(fought.rounds) == RoundLimit) return std::nullopt;
    fought.rounds.push_back(*round);
  }
  return fought;
}

Outcome FightAgain(Battle& battle, const PlayerState& player, const FoughtRounds& fought) {
  BattleState& state = battle.state;
  if (Outcome outcome = OpenRound(state); outcome != Outcome::Undecided) return outcome;
  std::span<const FoughtRound> rounds = fought.rounds;
  // Without a recorded round the crystals have not been awoken here, and that is left to the
  // caller.
  if (rounds.empty()) return Outcome::Undecided;
  if (player.Dungeon_Floor >= FirstCrystalFloor) {
    AwakeCrystals(battle, player);
    if (Outcome outcome = HpCheck(state); outcome != Outcome::Undecided) return outcome;
    Sort(state);
  }
  // The flag counts as 1 when subtracted: of three rounds with the last under way, two are fought.
  // The list is not empty at this point, so the count cannot drop below 0.
  for (const FoughtRound& round : rounds.first(rounds.size() - fought.last_under_way)) {
    Command(battle, round);
    StartRound(battle);
    while (NextAction(battle)) {
      // The outcome is checked after every action, so the battle stops in the middle of a round
      // once it is decided.
      if (Outcome outcome = HpCheck(state); outcome != Outcome::Undecided) return outcome;
    }
    if (Outcome outcome = EndRound(battle); outcome != Outcome::Undecided) return outcome;
    if (Outcome outcome = OpenRound(state); outcome != Outcome::Undecided) return outcome;
  }
  return Outcome::Undecided;
}

}  // namespace happo
