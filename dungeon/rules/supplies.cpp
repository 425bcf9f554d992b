#include "dungeon/rules/supplies.h"

#include "dungeon/rules/vitals.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

constexpr int ElixirLevels = 5;

}  // namespace

void EatMeat(PlayerState& state) {
  state.UserItem[Item::Meat] -= 1;
  state.Dungeon_Stamina = state.Dungeon_MAXStamina;
}

void DrinkPotion(PlayerState& state, int slot) {
  state.UserItem[Item::Potion] -= 1;
  state.UM_HP[slot] = state.UM_MAXHP[slot];
}

void EatLevelSeed(PlayerState& state, int slot) {
  state.UserItem[Item::LevelSeed] -= 1;
  AddLevels(state, slot, 5 + state.Dungeon_Floor / 10);
}

void DrinkElixir(PlayerState& state) {
  for (int slot : LiveSlots(state)) {
    AddLevels(state, slot, ElixirLevels);
    state.UM_HP[slot] = state.UM_MAXHP[slot];
  }
  state.ResolveRoom();
}

bool CarveRune(PlayerState& state, int slot, Stat stat) {
  if (Ranks(state.RosterMonster(slot))[stat] >= MaxRank) return false;
  state.UM_AddRank[stat][slot] += 1;
  state.MonsterStatusMath(slot);
  state.ResolveRoom();
  return true;
}

}  // namespace happo
