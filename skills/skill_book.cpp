/*
 * Joins the skill routines and the tactics into one table of two functions. Run looks a routine up
 * by skill number, and ChooseCommand picks first a skill, then a target to suit it.
 */
#include "skills/skill_book.h"

#include "battle/rules/rounds.h"
#include "skills/skill_routines.h"
#include "skills/tactics.h"

namespace happo {
namespace {

// Indexed by skill number; numbers without a skill stay null.
constexpr auto Routines = [] {
  std::array<void (*)(Cast), FirstFusionOnlyID + FusionOnlyCount> routines{};
#define HAPPO_ENTER(id) routines[id] = Skill_##id;
  HAPPO_EACH_SKILL(HAPPO_ENTER)
#undef HAPPO_ENTER
  return routines;
}();

constexpr bool EverySkillHasARoutine() {
  for (int skill : SkillIDs) {
    if (Routines[skill] == nullptr) return false;
  }
  return true;
}
static_assert(EverySkillHasARoutine());

void Run(int skill, Cast cast) { Routines[skill](cast); }

void ChooseCommand(BattleState& state, Random& random, BMNumber battler) {
  const int tactic = state.BM_AutoBattleSetting[battler];
  // Any other setting leaves the command and target as they were.
  if (!IsTacticsID(tactic)) return;
  SetCommand(state, battler, AutoSkillChoice(state, random, battler, tactic));
  // Must follow SetCommand, because it reads UseSkill_ID.
  state.Target_ID[battler] =
      AutoBattleTargetChoice(state, random, battler, tactic, state.UseSkill_ID[battler]);
}

}  // namespace

constinit const SkillBook AllSkills{Run, ChooseCommand};

}  // namespace happo
