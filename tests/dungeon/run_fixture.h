// A NORMAL run on floor 7, in the middle of an empty floor, with three monsters of level 50.
#pragma once

#include <gmock/gmock.h>

#include "savedata/player_state.h"
#include "tests/platform/scripted_dice.h"

namespace happo {

class RunTest : public testing::Test {
 protected:
  RunTest() {
    state.FirstDungeonFlag = RunKind::Dungeon;
    state.Dungeon_Type = DungeonKind::Normal;
    state.UseOperatorNumber = Operator::Magic;  // who changes nothing on the way
    state.Dungeon_Floor = 7;
    state.Dungeon_Map.fill(RoomKind::Empty);
    WallBorder(state.Dungeon_Map);
    state.Dungeon_Position = StartCell;
    state.Dungeon_Stamina = 10;
    state.Dungeon_MAXStamina = 14;
    state.Set_UM_MAXCOUNT();
    FillRoster(3);
  }

  // Each monster is of the kind of its slot's number.
  void FillRoster(int count) {
    while (state.UM_Count < count) state.Enlist(NewMonster(state.UM_Count, 50));
  }
  Monster Newest() const { return state.RosterMonster(state.UM_Count - 1); }

  PlayerState state;
  DB db;
  ScriptedDice dice;
  Random random{7};
};

}  // namespace happo
