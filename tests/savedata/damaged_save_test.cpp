/*
 * Lays damage over a sound save, boots from it and checks what the game makes of the result. The
 * fixture's constructor plays far enough to fill the store and keeps a copy of its values;
 * BootWith starts from that copy each time, so no damage leaks from one boot into the next. Tests
 * then look at the loaded fields, at what the next saves would write, or at whether the run was
 * dropped. The cases go from a single bad value, through combinations that make a battle or a run
 * impossible, to hundreds of random ones at once.
 */
#include <limits>

#include "savedata/stat_formulas.h"
#include "savedata/tutorial_progress.h"
#include "tests/savedata/save_fixture.h"

namespace happo {
namespace {

using Limits = std::numeric_limits<int>;

// Starts with a player on the tutorial's floor, who has a little of everything.
class DamagedSaveTest : public SaveTest {
 protected:
  // The arena fields are filled although the run is a dungeon run, so that a test can turn the
  // save into a sound arena run by changing FirstDungeonFlag alone. The 777 is the balance that
  // must outlive a dropped run.
  DamagedSaveTest() {
    Restart();
    user->StartMenuSet();
    user->ArenaEnemyDeck.fill(std::string(SomeOpponent));
    user->ArenaRunID = "0f3c9a";
    user->GetArenaDeckData(0);
    user->ArenaDeck_SAVE();
    user->UserDia = 777;
    user->DiaSave();
    Depart(DungeonKind::Normal);
    user->TutorialDungeonInstant();
    user->SortieMonster = {2, 0, 1};
    user->UM_SAVE();
    user->CrystalAdd({});
    user->LibraryNote_SAVE();
    user->EXTRAItem_SAVE();
    user->AutoBattleSetting_SAVE();
    // Has to come after the last save above, since whatever is saved later would be missing from
    // the copy that each boot starts from.
    sound_ = store.values();
  }

  void BootWith(const StoredValues& damage) {
    store = Store(sound_);
    for (const auto& [key, value] : damage) store.Set(key, value);
    Restart();
    user->StartMenuSet();
    // StartMenuSet may already have dropped the run, and then there is no dungeon left to load.
    if (user->FirstDungeonFlag == RunKind::Dungeon) user->DungeonSet();
  }

  // What the next saves would write.
  StoredValue Settled(const std::string& key) {
    using U = UserData;
    // The key alone does not tell which family writes it, so these families are all saved. A key
    // that none of them writes makes `at` throw instead of passing unnoticed.
    for (auto save : {&U::Dungeon_SAVE, &U::Item_Save, &U::UM_SAVE, &U::EM_SAVE, &U::UAM_SAVE,
                      &U::IM_SAVE, &U::ArenaDeck_SAVE, &U::HighScore_SAVE, &U::DiaSave}) {
      (*user.*save)();
    }
    // The tutorial keeps its own state outside UserData: a new TutorialProgress reads the store,
    // and saving it writes back what it made of the stored step.
    TutorialProgress(store).Tutorial_SAVE();
    return store.values().at(key);
  }

  StoredValues sound_;
};

// A code out of range falls back; an amount keeps the nearer end of its range.
TEST_F(DamagedSaveTest, ABadValueFallsBackAndTheRunGoesOn) {
  // Each row damages one key and gives the value that is written back. SortieMonster_1 shows two
  // ways to be wrong: 3 names no monster that can be sent, while 2 repeats the slot already in
  // place 0. A maximum HP of 0 returns to the sound figure, and current HP of -5 rises to 1, not
  // 0. The last three rows expect their odd values to survive.
  const struct {
    std::string key;
    StoredValue stored, loaded;
  } cases[] = {
      {"UM_id_1", 281, 0},
      {"UM_level_1", -1, 0},
      {"UM_level_1", "five", 0},
      {"UM_hp_1", -5, 1},
      {"UM_maxhp_1", 0, sound_.at("UM_maxhp_1")},
      {"UM_dna_3_1", 55, 999},
      {"UM_skill_0_1", 1000, 999},
      {"UM_SkillCount_1", 6, 5},
      {"SortieMonster_1", 3, 999},
      {"SortieMonster_1", 2, 999},
      {"UAM_Count", 7, 6},
      {"SortieUAM", 1, 999},
      {"UserItem_1", -1, 0},
      {"UserItem_0", -3, 0},  // a debt of meat from an older game
      {"ChestItem_0", 33, 0},
      {"IM_Unlock", 16, 15},
      {"UserDia", 2'147'482'000, 2'000'000'000},
      {"UserDia", -5, 0},
      {"UserItem_4", Limits::max(), 1'000'000},
      {"UM_Count", 16, 15},
      {"Dungeon_Floor", Limits::max(), 9999},
      {"Dungeon_Map_52", 12, Code(RoomKind::Empty)},
      {"Dungeon_Map_58", 0, Code(RoomKind::Wall)},
      {"TimeHighScore", std::numeric_limits<float>::quiet_NaN(), NoTimeRecord},
      {"TutorialStep", -1, 13},
      {"Tutorial_2Step", 18, 17},
      {"ArenaUserDack_0", "a,b,0,0,0,0,0,0,0", ""},
      {"ArenaUserDack_0", "a,0,16,0,0,0,0,0", ""},
      {"ArenaUserDack_0", "a,0,0", ""},
      {"ArenaBattleResult_savedata", "1,1,1,1,1,1", "0,0,0,0,0"},
      {"ArenaBattleResult_savedata", "1,4,0,0,0", "0,0,0,0,0"},
      {"UnlockArenaIcon_savedata", "1,x", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0"},
      // What play can produce is not damage.
      {"Dungeon_MAXStamina", -1, -1},
      {"UM_hp_1", Limits::max(), Limits::max()},
      {"ArenaRating", -4, -4},
  };
  for (const auto& [key, stored, loaded] : cases) {
    BootWith({{key, stored}});
    // None of these values is bad enough to cost the player the run.
    EXPECT_EQ(user->FirstDungeonFlag, RunKind::Dungeon) << key;
    EXPECT_EQ(Settled(key), loaded) << key;
  }
}

TEST_F(DamagedSaveTest, APartyHeldInARoomWithNothingToDoIsSetFree) {
  // Booting the undamaged save first shows that the party really is held there, so the Free below
  // is due to the damage.
  BootWith({});
  EXPECT_EQ(user->Dungeon_CanMoveFlag, MoveState::Blocked);
  for (const StoredValues& damage :
       {StoredValues{{"Dungeon_RoomStatus_50", 1}}, {{"Dungeon_Position", 52}}}) {
    BootWith(damage);
    EXPECT_EQ(user->Dungeon_CanMoveFlag, MoveState::Free);
  }
}

TEST_F(DamagedSaveTest, ABattleGoesOnOnlyWhereOneCanBeFought) {
  // The sound save has no battle under way; this flag adds one, and the boot below proves that it
  // is kept when nothing else is wrong.
  const StoredValues battle{{"Dungeon_BattleFlag", 1}};
  BootWith(battle);
  EXPECT_TRUE(user->Dungeon_BattleFlag);
  // Only the first element names its type. The nested braces after it cannot be deduced, so the
  // list would not compile without that name.
  for (const StoredValues& damage : {StoredValues{{"Dungeon_RoomStatus_50", 1}},
                                     {{"Dungeon_Position", 52}},
                                     {{"Dungeon_ResultFlag", 1}},
                                     {{"Dungeon_CanMoveFlag", 99}},
                                     {{"SortieMonster_1", 999}}}) {
    StoredValues damaged = battle;
    // Inserting does not replace a key that is already there, so a damage row must not name
    // Dungeon_BattleFlag.
    damaged.insert(damage.begin(), damage.end());
    BootWith(damaged);
    EXPECT_FALSE(user->Dungeon_BattleFlag) << damage.begin()->first;
  }
}

TEST_F(DamagedSaveTest, ARunThatCannotGoOnIsDroppedAndTheRestIsKept) {
  // FirstDungeonFlag 100 makes the save an arena run. An empty fifth opponent ends that run at
  // step 5, but at step 4, tried after the loop, the run goes on.
  const StoredValues cases[] = {
      {{"Dungeon_Type", 6}},
      {{"Dungeon_Type", 100}},
      {{"Dungeon_Position", 64}},
      {{"Dungeon_Position", 27}},
      {{"Dungeon_Map_52", Code(RoomKind::Wall)}},
      {{"Dungeon_Map_54", -1}, {"LoseFlag", 1}},
      {{"UM_Count", 2}},
      {{"FirstDungeonFlag", 100}, {"ArenaEnemyDeck_4", ""}, {"ArenaBattleStep", 5}},
      {{"FirstDungeonFlag", 100}, {"ArenaEnemyDeck_0", Cat(SomeOpponent, ",1")}},
      {{"FirstDungeonFlag", 100}, {"ArenaEnemyDeck_3", "?"}},
      {{"FirstDungeonFlag", 100}, {"ArenaRunID", ""}},
  };
  for (const StoredValues& damage : cases) {
    SCOPED_TRACE(testing::PrintToString(damage));
    BootWith(damage);
    EXPECT_TRUE(user->run_was_dropped());
    EXPECT_EQ(store.GetInt("FirstDungeonFlag") + store.GetInt("LoseFlag"), 0);
    EXPECT_EQ(user->UserDia, 777);
  }
  // A battle still to come is dealt only when it begins.
  BootWith({{"FirstDungeonFlag", 100}, {"ArenaEnemyDeck_4", ""}, {"ArenaBattleStep", 4}});
  EXPECT_EQ(user->FirstDungeonFlag, RunKind::Arena);
}

TEST_F(DamagedSaveTest, ALostFirstStartFlagCostsNoOperator) {
  // An unreadable flag looks like a first start, whose setup stores 0 for operators that are still
  // locked. Those already unlocked, 3 and 6, must come through it.
  BootWith({{"FirstAwakeFlag", "?"}, {"Unlock_Operator_3", 1}, {"Unlock_Operator_6", 1}});
  EXPECT_TRUE(user->Unlock_Operator[Operator::Megami]);
  EXPECT_TRUE(user->Unlock_Operator[Operator::Magic]);
}

TEST_F(DamagedSaveTest, ALostTutorialStepSendsNoGraduateBack) {
  // With the step unreadable, the reward taken for mission 0 is what tells that the tutorial is
  // over.
  BootWith({{"TutorialStep", "?"}, {"UserMission_0", Code(MissionState::Rewarded)}});
  EXPECT_FALSE(TutorialProgress(store).InTutorial());
}

TEST_F(DamagedSaveTest, AStampThatIsNoDateIsLongPast) {
  for (const auto& [key, value] :
       StoredValues{{"Ad_month", 2}, {"Ad_hour", -1}, {"Ad_year", Limits::max()}}) {
    // Writes a good stamp again in each round, so that only one part of it is bad at a time.
    // AdSupport counts minutes, and a million of them is nearly two years.
    user->AdSupportSave();  // on the 31st
    store.Set(key, value);
    EXPECT_GT(user->AdSupport(), 1'000'000) << key;
  }
}

// Any lookup outside a table aborts, so reading all that a screen would read is the check.
TEST_F(DamagedSaveTest, RandomDamageAlwaysLeavesAGameThatCanBePlayed) {
  // Copied into a vector because the random pick needs an index.
  const std::vector<std::pair<std::string, StoredValue>> keys(sound_.begin(), sound_.end());
  const StoredValue junk[] = {
      -1, 0, 2, 6, 17, 40, 64, 100, 281, 999, 1000, 1051, "", ",,,", Limits::min(), Limits::max()};
  int resumed = 0;
  for (int round = 0; round < 300; ++round) {
    StoredValues damage;
    // The same key can be drawn twice, and the later value wins, so 400 draws damage at most 400
    // keys.
    for (int i = 0; i < 400; ++i) {
      const std::string& key = keys[random.Range(0, std::ssize(keys))].first;
      damage[key] = junk[random.Range(0, std::ssize(junk))];
    }
    BootWith(damage);
    user->GetArenaDeckData(user->ArenaSetDeck);
    for (int slot : user->ArenaDeckMonster) user->RateBattleMonsterStatusMath(slot, 0);
    if (user->FirstDungeonFlag == RunKind::Dungeon) {
      ++resumed;
    } else {
      // When the run was dropped, a new one sets out with monsters from the damaged kept slots 0
      // and 9, so the checks below always have a run to look at and the kept slots are tried as
      // well.
      Depart(DungeonKind::Extra, Operator::Leader, Item::Meat, {KeptStarter, KeptStarter + 9, 0});
    }

    ASSERT_TRUE(LeadsToBoss(user->Dungeon_Map, user->Dungeon_Position));
    for (int slot = 0; slot < user->UM_Count; ++slot) {
      ASSERT_GE(user->UM_MAXHP[slot], 1);
      user->MonsterStatusMath(slot);
      for (int skill : user->RosterMonster(slot).SKILL) ASSERT_TRUE(DB::SkillName.contains(skill));
    }
    // A place in the party is either empty or names a monster that is in the roster; anything else
    // would index past the held monsters.
    for (int slot : user->SortieMonster) ASSERT_TRUE(slot < user->UM_Count || slot == EmptyMarker);
    for (int slot = 0; slot < PartySize; ++slot) user->EnemyMonsterStatusMath(slot);
    for (auto effect : user->HeldCrystal(0).SKILL)
      ASSERT_TRUE(DB::SupportSkill_Name.contains(effect));
    for (int note : user->LibraryNote) ASSERT_TRUE(DB::NoteTitle.contains(note));
    for (int tactic : user->AutoBattleSetting) ASSERT_TRUE(DB::AutoSetting_Name.contains(tactic));
  }
  // Guards the test itself: if nearly every round dropped its run, the repair of a resumed one
  // would hardly be tried.
  EXPECT_GT(resumed, 30);
}

}  // namespace
}  // namespace happo
