/*
 * Keeps SortieMonster, whose places each hold a roster slot or EmptyMarker, in step with the
 * roster.
 */
#include "dungeon/rules/party.h"

#include <algorithm>

namespace happo {
namespace {

// One of the three stood to win the battle.
constexpr int MostFallen = PartySize - 1;

}  // namespace

bool InParty(const RosterData& roster, int slot) {
  return std::ranges::count(roster.SortieMonster, slot) > 0;
}

bool PartyIsComplete(const RosterData& roster) { return !InParty(roster, EmptyMarker); }

bool JoinParty(RosterData& roster, int slot) {
  // Guarantees that the search below finds an empty place to write to.
  if (PartyIsComplete(roster)) return false;
  *std::ranges::find(roster.SortieMonster, EmptyMarker) = slot;
  return true;
}

void BuryTheFallen(RosterData& roster) {
  // Dismissing shifts the slots, so each round searches again from the start.
  for (int buried = 0; buried < MostFallen; ++buried) {
    const auto first = roster.UM_HP.begin();
    const int fallen = static_cast<int>(std::find(first, first + roster.UM_Count, 0) - first);
    if (fallen == roster.UM_Count) return;

    roster.Dismiss(fallen);
    for (int& slot : roster.SortieMonster) {
      if (slot == fallen) slot = EmptyMarker;
      // Later monsters move down one slot: with slot 2 dismissed, places 0, 2, 4 become 0, empty,
      // 3.
      if (slot != EmptyMarker && slot > fallen) --slot;
    }
  }
}

}  // namespace happo
