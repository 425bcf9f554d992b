// A battle to test with: six plain battlers, dice that do as they are told, and a record of the
// log.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/rules/cast.h"
#include "battle/rules/setup.h"
#include "catalogue/db.h"
#include "tests/platform/scripted_dice.h"

namespace happo {

inline int KindOf(Element element) {
  return *std::ranges::find(MonsterIDs, element, [](int id) { return DB::MonsterElement[id]; });
}

// Light monsters on a water floor, so that earth and fire hits are neutral.
inline DungeonLineup PlainLineup() {
  const Battler plain{.ID = KindOf(Element::Light),
                      .HP = 1000,
                      .MAXHP = 1000,
                      .ATK = 100,
                      .DEF = 50,
                      .POW = 100,
                      .SPD = 100};
  return {.battlers = ForEveryone(plain), .floor_element = Element::Water};
}

inline constexpr SkillBook NoSkills{[](int, Cast) {}, [](BattleState&, Random&, BMNumber) {}};

struct Fight : BattleListener {
  explicit Fight(const SkillBook& skills = NoSkills) : battle{state, dice, skills, *this} {
    FirstBattleSet(battle, PlainLineup());
  }

  void Teach(BMNumber battler, std::initializer_list<int> skills) {
    for (int skill : skills) {
      const int slot = state.BM_SKillCount[battler]++;
      state.BM_Skill_ID[slot][battler] = skill;
      state.BM_Skill_Point[slot][battler] = DB::SkillPoint[skill];
    }
  }
  void Teach(BMNumber battler, Passive skill) { Teach(battler, {Code(skill)}); }

  void InstantLog(const LogEntry& entry) override { log.push_back(entry); }
  void Acted(BMNumber battler) override { actors.push_back(battler); }

  BattleState state;
  ScriptedDice dice;
  Battle battle;
  std::vector<LogEntry> log;
  std::vector<BMNumber> actors;
};

// An action of a battler with a skill that no rule singles out.
constexpr Cause By(BMNumber attacker) { return {attacker, 0, Effect{0}}; }

}  // namespace happo
