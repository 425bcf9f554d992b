// A player's data over a store in memory and a clock that a test can move.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/rules/random.h"
#include "platform/rules/store.h"
#include "platform/rules/strings.h"
#include "savedata/user_data.h"

namespace happo {

struct MovableClock : Clock {
  DateTime Now() const override { return DateTime::FromSeconds(seconds); }
  std::int64_t seconds = DateTime{2030, 1, 31, 23, 50, 0}.ToSeconds();
};

class SaveTest : public testing::Test {
 protected:
  // Forgets all that was not saved, and passes the title.
  void Restart() {
    user = std::make_unique<UserData>(db, store, random, clock);
    user->AwakeSet();
  }

  // Sets out as the base does.
  void Depart(DungeonKind kind, Operator who = Operator::Priest, Item item = Item::MonsterBook,
              Slots<int, PartySize> starters = {0, 1, 2}) {
    user->Dungeon_Type = kind;
    user->UseOperatorNumber = who;
    user->UseItemNumber = item;
    user->UseMonsterID = starters;
    user->UseContentsSet_SAVE();
    user->AbandonRun();
    user->DungeonSet();
  }

  void Resume() {
    Restart();
    ASSERT_EQ(user->FirstDungeonFlag, RunKind::Dungeon);
    user->DungeonSet();
  }

  DB db;
  Store store;
  Random random{1};
  MovableClock clock;
  std::unique_ptr<UserData> user = std::make_unique<UserData>(db, store, random, clock);
};

// An opponent whose numbers all differ.
inline constexpr std::string_view SomeOpponent =
    "-20,タロウ,u1,6,14,"
    "280,19,5,1,2,3,999,1050,11,12,13,14,15,"
    "1001,18,0,4,5,6,7,8,21,22,23,24,25,"
    "9,17,2,10,11,12,13,14,31,32,33,34,35";

}  // namespace happo
