#include "savedata/run_check.h"

#include <algorithm>

#include "savedata/keys.h"

namespace happo {
namespace {

bool DungeonRunCanGoOn(PlayerState& state, Keys& keys) {
  state.ContentsKeys(keys);
  state.ItemKeys(keys);
  state.Set_UM_MAXCOUNT();
  state.RosterKeys(keys);
  state.FloorKeys(keys);
  const DungeonKind kind = state.Dungeon_Type;
  if (kind == DungeonKind::None || kind == DungeonKind::Arena) return false;
  // SURVIVAL has an ending of its own for a roster that has grown too small.
  if (state.UM_Count < (kind == DungeonKind::Survival ? 1 : PartySize)) return false;
  return state.Dungeon_Floor >= 1 && LeadsToBoss(state.Dungeon_Map, state.Dungeon_Position);
}

// The service deals each opponent as its battle begins; every battle fought must have been dealt.
bool ArenaRunCanGoOn(PlayerState& state, Keys& keys) {
  state.ArenaKeys(keys);
  if (state.ArenaRunID.empty()) return false;
  for (int battle = 0; battle < ArenaBattleCount; ++battle) {
    const std::string& text = state.ArenaEnemyDeck[battle];
    const bool dealt = ParseOpponent(text).has_value();
    if (battle < state.ArenaBattleStep ? !dealt : !dealt && !text.empty()) return false;
  }
  return true;
}

void MendParty(RosterData& roster) {
  Slots<bool, RosterSlots> taken{};
  for (int& slot : roster.SortieMonster) {
    if (slot >= roster.UM_Count || taken[slot]) {
      slot = EmptyMarker;
    } else {
      taken[slot] = true;
    }
  }
}

}  // namespace

bool StoredRunCanGoOn(const Store& store) {
  PlayerState state;
  Keys keys = Keys::Loading(store);
  state.RunKindKeys(keys);
  return state.FirstDungeonFlag == RunKind::Arena ? ArenaRunCanGoOn(state, keys)
                                                  : DungeonRunCanGoOn(state, keys);
}

void MendRun(PlayerState& state) {
  WallBorder(state.Dungeon_Map);
  if (state.Dungeon_CanMoveFlag == MoveState::Blocked && !state.RoomCanBeResolved()) {
    state.Dungeon_CanMoveFlag = MoveState::Free;
  }
  for (int slot = 0; slot < state.UM_Count; ++slot) {
    if (std::ranges::min(state.RosterMonster(slot).stats) < 1) state.MonsterStatusMath(slot);
  }
  MendParty(state);
  // A battle needs its room, and a whole party, to be fought again.
  if (!state.CanBeInBattle() || std::ranges::count(state.SortieMonster, EmptyMarker) > 0) {
    state.Dungeon_BattleFlag = false;
  }
  if (state.CurrentRoom() != RoomKind::Event) state.IventNumber = EmptyMarker;
}

}  // namespace happo
