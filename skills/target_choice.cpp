// The second half of a tactic: at whom.

#include "catalogue/db.h"
#include "platform/rules/random.h"
#include "skills/tactics.h"

namespace happo {
namespace {

// Keeps the fallen out of a search for the least.
constexpr int OutOfReach = 2000000000;

// Walks the order given and stops at the first battler still standing; `otherwise` is the answer
// when all are down, so it may itself be a fallen one.
BMNumber FirstLiving(const BattleState& state, const Side& order, BMNumber otherwise) {
  for (BMNumber battler : order) {
    if (!state.IsDown(battler)) return battler;
  }
  return otherwise;
}

BMNumber RandomLiving(const BattleState& state, Random& random, const Side& side) {
  // Draws may repeat, so the loop is bounded. With one of three still standing, all 11 draws miss
  // about once in 86 times, and the front of the side is then returned even if it is down.
  for (int draw = 0; draw < MaxTacticDraws; ++draw) {
    const BMNumber battler = side[random.Range(0, SideSize)];
    if (!state.IsDown(battler)) return battler;
  }
  return side.front();
}

}  // namespace

BMNumber AutoTargetChoice(const BattleState& state, Random& random, BMNumber battler,
                          AutoTargetRule rule, const Side& side) {
  // Lines up a column's values with the places in `side`, so that the place found by GetMax or
  // GetMin indexes `side` directly. `fallen` is there to lose the search: low for a maximum,
  // OutOfReach for a minimum.
  const auto values = [&](const PerBattler<int>& column, int fallen) {
    std::array<int, SideSize> result{};
    for (int i = 0; i < SideSize; ++i) result[i] = state.IsDown(side[i]) ? fallen : column[side[i]];
    return result;
  };
  const auto [left, middle, right] = side;
  switch (rule) {
    case AutoTargetRule::Left:
      return FirstLiving(state, side, left);
    case AutoTargetRule::Middle:
      return FirstLiving(state, {middle, left, right}, left);
    case AutoTargetRule::Right:
      return FirstLiving(state, {right, middle, left}, right);
    case AutoTargetRule::MostHP:
      return side[DB::GetMax(values(state.BM_HP, 0))];
    case AutoTargetRule::LeastHP:
      return side[DB::GetMin(values(state.BM_HP, OutOfReach))];
    case AutoTargetRule::Random:
      return RandomLiving(state, random, side);
    case AutoTargetRule::HighestLevel:
      return side[DB::GetMax(values(state.BM_LEVEL, 1))];
    case AutoTargetRule::LowestLevel:
      return side[DB::GetMin(values(state.BM_LEVEL, OutOfReach))];
    // No search is needed: leaving the switch returns the battler itself, and `side` plays no
    // part.
    case AutoTargetRule::Self:
      break;
  }
  return battler;
}

BMNumber AutoBattleTargetChoice(const BattleState& state, Random& random, BMNumber battler,
                                int tactic, int skill) {
  // The skill's type decides which of the tactic's two rules applies and which side it searches.
  switch (DB::SkillType[skill]) {
    case SkillType::Enemy:
      return AutoTargetChoice(state, random, battler, DB::AutoSetting_EnemyTarget[tactic],
                              FoesOf(battler));
    case SkillType::Ally:
      return AutoTargetChoice(state, random, battler, DB::AutoSetting_ArryTarget[tactic],
                              SideOf(battler));
    default:
      return 0;
  }
}

}  // namespace happo
