/*
 * Changes HP and levels within their limits.
 */
#include "dungeon/rules/vitals.h"

#include "platform/rules/numbers.h"

namespace happo {

void Heal(RosterData& roster, int slot, std::int64_t amount) {
  // Saturated before it is compared, so a huge amount simply fills the HP.
  roster.UM_HP[slot] = std::min(Saturate(roster.UM_HP[slot] + amount), roster.UM_MAXHP[slot]);
}

void HurtEveryone(RosterData& roster) {
  for (int slot : LiveSlots(roster)) {
    // With 30 HP of 500 a monster would lose 50, and is left with 1.
    roster.UM_HP[slot] = std::max(roster.UM_HP[slot] - roster.UM_MAXHP[slot] / 10, 1);
  }
}

void AddLevels(PlayerState& state, int slot, int levels) {
  state.UM_LEVEL[slot] = std::clamp(state.UM_LEVEL[slot] + levels, 1, MaxLevel);
  state.MonsterStatusMath(slot);
}

}  // namespace happo
