/*
 * Applies what is used up: the item is spent first, and the effect follows only if that succeeded.
 */
#include "dungeon/rules/supplies.h"

#include "dungeon/rules/vitals.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

constexpr int ElixirLevels = 5;

}  // namespace

bool EatMeat(PlayerState& state) {
  if (!state.Spend(Item::Meat)) return false;
  state.Dungeon_Stamina = state.Dungeon_MAXStamina;
  return true;
}

bool DrinkPotion(PlayerState& state, int slot) {
  if (!state.Spend(Item::Potion)) return false;
  state.UM_HP[slot] = state.UM_MAXHP[slot];
  return true;
}

bool EatLevelSeed(PlayerState& state, int slot) {
  if (!state.Spend(Item::LevelSeed)) return false;
  // On floor 25 a seed gives 5 + 2 = 7 levels.
  AddLevels(state, slot, 5 + state.Dungeon_Floor / 10);
  return true;
}

void DrinkElixir(PlayerState& state) {
  for (int slot : LiveSlots(state)) {
    AddLevels(state, slot, ElixirLevels);
    // After the levels, so that the HP fills to the new maximum.
    state.UM_HP[slot] = state.UM_MAXHP[slot];
  }
  state.ResolveRoom();
}

bool CarveRune(PlayerState& state, int slot, Stat stat) {
  // Tested before anything changes, so a refused rune leaves the temple unresolved.
  if (Ranks(state.RosterMonster(slot))[stat] >= MaxRank) return false;
  state.UM_AddRank[stat][slot] += 1;
  // The added rank shows in the stats only once they are recomputed.
  state.MonsterStatusMath(slot);
  state.ResolveRoom();
  return true;
}

}  // namespace happo
