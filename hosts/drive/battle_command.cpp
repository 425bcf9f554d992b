// The `battle` command: one automatic dungeon battle by the game's own rules, without a screen.
#include <climits>

#include "battle/rules/rounds.h"
#include "battle/rules/setup.h"
#include "catalogue/db.h"
#include "hosts/drive/commands.h"
#include "platform/rules/random.h"
#include "platform/rules/strings.h"
#include "skills/skill_book.h"

namespace happo::commands {
namespace {

// Gives the number if it is whole and within both bounds. 3.0 is refused, as JSON holds it as a
// float. The comparison is made in double, so a number too large for 64 signed bits is refused and
// does not wrap to a negative one.
std::int64_t Whole(const Json& value, std::string_view name, std::int64_t min, std::int64_t max) {
  if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
    throw CommandError(Cat(name, " must be a whole number from ", min, " to ", max));
  }
  return value;
}

int Field(const Json& object, const char* name, int min, int max = INT_MAX) {
  // Both bounds are ints, so the cast loses nothing. A missing key throws from at().
  return static_cast<int>(Whole(object.at(name), name, min, max));
}

Element ReadElement(const Json& object, const char* name) {
  return Element{Field(object, name, 0, ElementCount - 1)};
}

Battler ReadBattler(const Json& json) {
  const auto element_of = [](int kind) { return DB::MonsterElement[kind]; };
  // The request names an element, not a monster, so the first monster of that element stands in.
  // MonsterIDs must hold one for each element, as the result is read at once.
  Battler battler{.ID = *std::ranges::find(MonsterIDs, ReadElement(json, "element"), element_of),
                  .LEVEL = Field(json, "level", 0),
                  .HP = Field(json, "hp", 0),
                  .MAXHP = Field(json, "hp", 0),
                  .ATK = Field(json, "atk", 0),
                  .DEF = Field(json, "def", 0),
                  .POW = Field(json, "pow", 0),
                  .SPD = Field(json, "spd", 0),
                  .tactic = Field(json, "tactic", 0, TacticsCount - 1)};
  const Json& skills = json.at("skills");
  // Checked before the loop, which fills one slot for each entry.
  if (!skills.is_array() || skills.size() > SkillSlotCount)
    throw CommandError("skills must be a list of at most five");
  for (const Json& value : skills) {
    const int skill = static_cast<int>(Whole(value, "a skill", 0, INT_MAX));
    if (!IsSkillID(skill)) throw CommandError(Cat("there is no skill ", skill));
    // The order of the list is kept: [12, 7] puts 12 in the first slot and 7 in the second.
    battler.SKILL[battler.SkillCount++] = skill;
  }
  return battler;
}

DungeonLineup ReadLineup(const Json& json) {
  const Json& battlers = json.at("battlers");
  if (!battlers.is_array() || battlers.size() != BattlerCount)
    throw CommandError("battlers must be a list of six");
  // The seed may use all 32 bits, which an int cannot hold, so it is read with Whole and not
  // Field.
  DungeonLineup lineup{
      .floor_element = ReadElement(json, "floor_element"),
      .seed = static_cast<std::uint32_t>(Whole(json.at("seed"), "seed", 0, UINT32_MAX))};
  // A battler's position in the list is its number in the battle.
  for (BMNumber battler : Everyone) lineup.battlers[battler] = ReadBattler(battlers[battler]);
  return lineup;
}

// Holds the state that the battle changes, so that each action is noted with the values of that
// moment. A row is the round, the actor, the skill and then the HP of everyone.
struct Recorder : BattleListener {
  void Acted(BMNumber actor) override {
    Json action = {state.BattleRound, actor, state.UseSkill_ID[actor]};
    for (int hp : state.BM_HP) action.push_back(hp);
    actions.push_back(std::move(action));
  }

  BattleState state;
  Json actions = Json::array();
};

}  // namespace

Json FightBattle(Driver&, std::string_view arguments) {
  const Json request = Json::parse(arguments);
  Random random;  // seeded by the set-up
  Recorder recorder;
  Battle battle{recorder.state, random, AllSkills, recorder};
  // The set-up must come before PlayOut, since it fills the state and seeds `random`.
  FirstBattleSet(battle, ReadLineup(request));
  const Outcome outcome = PlayOut(battle);

  Json end = Json::array();
  for (BMNumber battler : Everyone) {
    // Indexing past the end of a JSON array adds a null, and push_back turns that into an array,
    // so each battler's row appears by itself.
    for (Stat stat : Stats) end[battler].push_back(recorder.state.stat(battler, stat));
  }
  // Any outcome but a win is told as a loss.
  return {{"result", outcome == Outcome::Win ? "win" : "loss"},
          {"actions", recorder.actions},
          {"end", end}};
}

}  // namespace happo::commands
