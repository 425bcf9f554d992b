// The stored format. The keys are spelt out here a second time, so that none can drift unnoticed.
#include <functional>

#include "savedata/keys.h"
#include "savedata/tutorial_progress.h"
#include "tests/savedata/save_fixture.h"

namespace happo {
namespace {

using KeysTest = SaveTest;

// Builds what a family is expected to store, with values that differ from key to key.
class Expected {
 public:
  // Replaces a value already given, so a call after Run can single out one key. It does not
  // advance the counter behind Ints.
  Expected& Set(std::string key, StoredValue value) {
    values[std::move(key)] = std::move(value);
    return *this;
  }
  // Values cycle through 1 to below - 1: with a `below` of 6 they run 1, 2, 3, 4, 5, 1. Zero is
  // left out because an absent key loads as 0 and would look the same. `below` must be at least 2,
  // or the remainder divides by zero; at 2 every value is 1. Keeping under the limit matters,
  // since a load replaces values out of range and the round trip would then fail.
  Expected& Ints(std::initializer_list<std::string> keys, int below) {
    for (const std::string& key : keys) Set(key, 1 + next_++ % (below - 1));
    return *this;
  }
  // Both ends are included, and the number goes between `before` and `after`, as in UM_dna_16_12.
  Expected& Run(std::string_view before, int first, int last, int below,
                std::string_view after = "") {
    for (int i = first; i <= last; ++i) Ints({Cat(before, i, after)}, below);
    return *this;
  }
  // The part that roster, enemy and kept monsters store alike: id, level, skill count, 5 skills
  // and 17 DNA places. For skills and DNA the place comes before the slot.
  Expected& Nature(std::string_view prefix, int slot) {
    Ints({Cat(prefix, "id_", slot), Cat(prefix, "level_", slot)}, 281);
    Ints({Cat(prefix, "SkillCount_", slot)}, 6);
    return Run(Cat(prefix, "skill_"), 0, 4, 281, Cat("_", slot))
        .Run(Cat(prefix, "dna_"), 0, 16, 55, Cat("_", slot));
  }
  // The first stat's name is passed in because some families call it "maxhp" and others "hp"; the
  // other four names are fixed.
  Expected& Five(std::string_view prefix, std::string_view hp, int slot) {
    for (std::string_view stat : {hp, {"atk"}, {"def"}, {"pow"}, {"spd"}}) {
      Ints({Cat(prefix, stat, "_", slot)}, 9999);
    }
    return *this;
  }

  StoredValues values;

 private:
  // Carries on from one call to the next, so neighbouring keys get different values and a mix-up
  // between them shows.
  int next_ = 0;
};

Expected Roster() {
  Expected keys;
  // The sortie places come out as 1, 2 and 3, which are different slots below the count of 12, as
  // a valid party needs.
  keys.Set("UM_Count", 12).Run("SortieMonster_", 0, 2, 12);
  // All 20 slots are expected although UM_Count is 12: the save covers the capacity, not just the
  // monsters held.
  for (int slot = 0; slot < 20; ++slot) {  // the capacity with the first operator
    keys.Nature("UM_", slot).Ints({Cat("UM_hp_", slot)}, 9999).Five("UM_", "maxhp", slot);
    keys.Five("UM_bonus_", "maxhp", slot).Five("UM_AddRank_", "hp", slot);
  }
  return keys;
}

Expected Enemies() {
  Expected keys;
  keys.Set("EnemySetFlag", 1);
  for (int slot = 0; slot < 3; ++slot) {
    keys.Nature("EM_", slot).Ints({Cat("EM_hp_", slot)}, 9999).Five("EM_", "maxhp", slot);
  }
  return keys;
}

Expected Kept() {
  Expected keys;
  keys.Set("IM_Unlock", 15).Set("IM_Count", 3).Set("IM_CanCountUnlock", 2).Set("IM_SkillCount", 4);
  // Slot 0 of the kept monsters has keys of its own, in capitals and without a slot number. Slots
  // 1 to 15 follow the common pattern, which is why the loop below starts at 1.
  keys.Ints({"IM_ID", "IM_LEVEL", "IM_BONUS_MAXHP", "IM_BONUS_ATK", "IM_BONUS_DEF", "IM_BONUS_POW",
             "IM_BONUS_SPD"},
            100);
  keys.Run("IM_DNA_", 0, 16, 55).Run("IM_SKILL_", 0, 4, 281);
  keys.Set("IM_RosterSlot_savedata", "7,39,999");
  for (int slot = 1; slot < 16; ++slot) keys.Nature("IM_", slot).Five("IM_bonus_", "maxhp", slot);
  return keys;
}

Expected Crystals() {
  Expected keys;
  // Two crystals are held, so a SortieUAM of 1 names the second. Unlike the roster, only the slots
  // in use are expected in the store.
  keys.Set("UAM_Count", 2).Set("SortieUAM", 1);
  keys.Run("UAM_Type_", 0, 1, 6).Run("UAM_SkillCount_", 0, 1, 12);
  for (int slot = 0; slot < 2; ++slot) {
    keys.Run("UAM_skill_", 0, 10, 33, Cat("_", slot));
    // The slot follows "amount" directly, without an underscore: UAM_skill_4_amount1 is place 4 of
    // slot 1.
    keys.Run("UAM_skill_", 0, 10, 300, Cat("_amount", slot));
  }
  // Replaces one amount from the run above, to show that a negative one survives.
  return keys.Set("UAM_skill_4_amount1", -30);
}

Expected Floor() {
  Expected keys;
  keys.Ints({"FloorElement"}, 5).Set("Dungeon_CanMoveFlag", 99).Set("Dungeon_ResultFlag", 1);
  keys.Set("Dungeon_BattleFlag", 1)
      .Set("Dungeon_BattleSeed", -2'000'000'000)  // seeds use every bit
      .Set("Dungeon_BattleCommands", "H:999,999,3,12,1,0,999,999,4;T:999,999,0,999,999,0,0,0,5")
      .Set("IventNumber", 7);
  // The position comes out as 3, which lies on the map's border. Loading this family by itself
  // keeps it; whether a run can go on from there is not decided here.
  keys.Ints({"Dungeon_Floor", "Dungeon_Position", "Dungeon_Stamina", "Dungeon_MAXStamina"}, 64);
  return keys.Run("Dungeon_Map_", 0, 63, 12).Run("Dungeon_RoomStatus_", 0, 63, 2);
}

Expected Records() {
  Expected keys;
  keys.Ints({"Dungeon1_HighScore", "Dungeon2_HighScore", "Dungeon3_HighScore", "Dungeon5_HighScore",
             "Dungeon1_FloorHighScore", "Dungeon2_FloorHighScore", "Dungeon5_FloorHighScore"},
            999);
  keys.Set("TimeHighScore", 1.5f).Set("TimeHighScore_10F", 2.5f);
  return keys.Set("TimeHighScore_25F", 1e9f).Set("RUSH_TimeHighScore", 4.5f);
}

Expected Arena() {
  Expected keys;
  // The fields are the name, the operator, three monsters and three tactics: deck 0 is named "0",
  // has operator 6, monsters 1, 2 and 15, and tactics 3, 4 and 19.
  for (int i = 0; i < 3; ++i) keys.Set(Cat("ArenaUserDack_", i), Cat(i, ",6,1,2,15,3,4,19"));
  // Opponent texts must come back unchanged even when they cannot be parsed, because loading does
  // not interpret them.
  for (int i = 0; i < 5; ++i) keys.Set(Cat("ArenaEnemyDeck_", i), Cat("as it is ", i));
  keys.Set("ArenaNickName", "タロウ").Set("ArenauserName", "u1").Set("ArenaSetDeck", 2);
  keys.Set("ArenaIcon", 14).Set("ArenaFirstAwake", 1).Set("ArenaBattleStep", 5);
  keys.Set("ArenaRateChangeAmount", -31).Set("ArenaRating", 1234);
  keys.Set("ArenaBattleResult_savedata", "1,2,3,0,1").Set("ArenaRunID", "0f3c9a");
  // The first and last seeds are set by hand, to a negative number and the largest int; the run
  // fills the three between.
  keys.Set("ArenaBattleSeed_0", -7)
      .Set("ArenaBattleSeed_4", 2'147'483'647)
      .Run("ArenaBattleSeed_", 1, 3, 99);
  return keys.Set("UnlockArenaIcon_savedata", "1,1,1,0,0,1,0,0,0,0,0,0,0,0,1");
}

TEST_F(KeysTest, EachFamilyRoundTripsUnderExactlyItsKeys) {
  using U = UserData;
  // Each row pairs a load with its save and lists all the keys the two share. The unlock families
  // begin at 1, 3 and 4 rather than 0, since what lies below those numbers is open from the start
  // and is not stored.
  const struct {
    void (U::*load)(), (U::*save)();
    Expected keys;
  } families[] = {
      {&U::UseContentsSet_LOAD, &U::UseContentsSet_SAVE,
       Expected()
           .Ints({"Dungeon_Mode", "Dungeon_Type", "UseOperatorNumber", "UseItemNumber"}, 6)
           .Set("UseMonsterID_0", 280)
           .Set("UseMonsterID_1", 999)
           .Set("UseMonsterID_2", 1015)},
      {&U::Dungeon_LOAD, &U::Dungeon_SAVE, Floor()},
      {&U::Item_Load, &U::Item_Save,
       Expected().Run("UserItem_", 0, 32, 9).Run("ChestItem_", 0, 2, 33)},
      {&U::EXTRAItem_LOAD, &U::EXTRAItem_SAVE, Expected().Run("ChestEXTRAItem_", 0, 2, 6)},
      {&U::LibraryNote_LOAD, &U::LibraryNote_SAVE, Expected().Run("LibraryNote_", 0, 2, 62)},
      {&U::UM_LOAD, &U::UM_SAVE, Roster()},
      {&U::EM_LOAD, &U::EM_SAVE, Enemies()},
      {&U::UAM_LOAD, &U::UAM_SAVE, Crystals()},
      {&U::Score_LOAD, &U::Score_SAVE, Expected().Ints({"BattleCount", "FormulationCount"}, 9)},
      {&U::TimeLoad, &U::TimeSave, Expected().Set("time", 12.34f)},
      {&U::DiaLoad, &U::DiaSave, Expected().Set("UserDia", 999'999'999)},
      {&U::LoseFlag_LOAD, &U::LoseFlag_SAVE,
       Expected().Set("LoseFlag", 0).Set("InheritanceFlag", 1)},
      {&U::FirstDungeonFlag_LOAD, &U::FirstDungeonFlag_SAVE,
       Expected().Set("FirstDungeonFlag", 100)},
      {&U::Agreement_LOAD, &U::Agreement_SAVE, Expected().Set("Agreement", 1)},
      {&U::IM_LOAD, &U::IM_SAVE, Kept()},
      {&U::UnLock_Operator_LOAD, &U::UnLock_Operator_SAVE,
       Expected().Run("Unlock_Operator_", 1, 6, 2)},
      {&U::UnLock_Monster_LOAD, &U::UnLock_Monster_SAVE,
       Expected().Run("Unlock_Monster_", 3, 280, 2)},
      {&U::UnLock_Item_LOAD, &U::UnLock_Item_SAVE, Expected().Run("Unlock_Item_", 4, 32, 2)},
      {&U::UnlockTactincs_LOAD, &U::UnlockTactincs_SAVE,
       Expected().Set("UnlockTacticsFlag", 3).Run("UnlockTactincs_", 1, 19, 2)},
      {&U::AutoBattleSetting_LOAD, &U::AutoBattleSetting_SAVE,
       Expected().Run("AutoBattleSetting_", 0, 5, 20)},
      {&U::Mission_LOAD, &U::Mission_SAVE, Expected().Run("UserMission_", 0, 35, 3)},
      {&U::HighScore_LOAD, &U::HighScore_SAVE, Records()},
      {&U::ArenaDeck_LOAD, &U::ArenaDeck_SAVE, Arena()},
      {&U::SpecialContents_LOAD, &U::SpecialContents_SAVE,
       Expected().Set("arenaadddeck1", 1).Set("arenaaddicon1", 0)},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.keys.values.begin()->first);
    // Only this family's keys are in the store, and `data` is new, so nothing left by another
    // family can fill a gap.
    store = Store(family.keys.values);
    UserData data(db, store, random, clock);
    (data.*family.load)();
    // Emptied between load and save, so that every key found afterwards was written by this save.
    store = Store();
    (data.*family.save)();
    // Compares the whole store, so a key too many fails just as one missing does.
    EXPECT_EQ(store.values(), family.keys.values);
    EXPECT_EQ(store.unsaved(), family.keys.values) << "what the frame's end commits";

    // The driver looks for unsaved fields through `EveryFamily`, and would miss a family left out.
    Store described;
    // EveryFamily writes all families into `described`, so this family's keys are looked up there
    // one by one instead of comparing the stores.
    Keys every = Keys::Saving(described);
    data.EveryFamily(every);
    for (const auto& [key, value] : family.keys.values) {
      const auto found = described.values().find(key);
      EXPECT_TRUE(found != described.values().end() && found->second == value) << key;
    }
  }
}

TEST_F(KeysTest, AKeyNamesItsPlaceAndThenItsSlot) {
  // The round trip above would still pass if place and slot were swapped in both load and save.
  // Here each stored number is looked for in one exact field, so such a swap shows.
  store = Store({{"UM_hp_12", 57},
                 {"UM_maxhp_12", 58},
                 {"UM_dna_16_12", 54},
                 {"UM_bonus_pow_3", 7},
                 {"UM_AddRank_hp_3", 2},
                 {"EM_skill_2_1", 1050},
                 {"IM_LEVEL", 11},
                 {"IM_level_1", 12},
                 {"UAM_Count", 3},
                 {"UAM_skill_4_amount2", -6}});
  for (auto load :
       {&UserData::UM_LOAD, &UserData::EM_LOAD, &UserData::IM_LOAD, &UserData::UAM_LOAD}) {
    // UM_Count is absent, hence 0, yet slot 12 is still expected: the load fills slots regardless
    // of the count.
    std::invoke(load, *user);
  }
  EXPECT_EQ(user->UM_HP[12], 57);
  EXPECT_EQ(user->UM_MAXHP[12], 58);
  EXPECT_EQ(user->UM_DNA[16][12], 54);
  EXPECT_EQ(user->UM_BONUS[Stat::POW][3], 7);
  EXPECT_EQ(user->UM_AddRank[Stat::HP][3], 2);
  EXPECT_EQ(user->EM_SKILL[2][1], 1050);
  EXPECT_EQ(user->IM_LEVEL[0], 11);
  EXPECT_EQ(user->IM_LEVEL[1], 12);
  EXPECT_EQ(user->UAM_SKILL_Amount[4][2], -6);
  EXPECT_EQ(user->SortieMonster[2], 0) << "an absent key is 0, not the field's first value";
}

TEST_F(KeysTest, AFirstStartSetsUpOnceAndOpensWhatIsFree) {
  Restart();
  user->StartMenuSet();
  EXPECT_EQ(store.GetInt("FirstAwakeFlag"), 1);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store.GetInt("Unlock_Operator_6", -1), 0);
  // An old year makes the first advert stamp long past, so nothing has to be waited for.
  EXPECT_EQ(store.GetInt("Ad_year"), 2000);
  EXPECT_EQ(store.GetFloat("RUSH_TimeHighScore"), NoTimeRecord);
  EXPECT_TRUE(user->Unlock_Monster[2] && user->Unlock_Item[3] && user->UnlockArenaIcon[2]);
  EXPECT_FALSE(user->Unlock_Monster[3] || user->Unlock_Item[4] || user->UnlockArenaIcon[3]);
  EXPECT_EQ(TutorialProgress(store).TutorialStep, Lesson::Welcome);

  user->AdSupportSave();
  const StoredValues before = store.values();
  // Moves the clock on by more than eleven days, so that a stamp written again at the second start
  // would differ from `before`.
  clock.seconds += 999'999;
  Restart();
  EXPECT_EQ(store.values(), before);
}

TEST_F(KeysTest, AKeptSlotThatWasNeverFilledHoldsNothingButAKeptZeroIsATrait) {
  EXPECT_EQ(user->KeptMonster(15), Vacancy) << "before any load";
  // IM_Unlock must reach 3, the highest slot used here. The rows below give slot 1 a full monster
  // and slot 3 one without a level, and leave slot 2 untouched.
  store.SetInt("IM_Unlock", 3);  // slot 0 as an older save left it: every place 0
  store.SetInt("IM_id_1", 7);
  store.SetInt("IM_level_1", 3);
  store.SetInt("IM_SkillCount_1", 1);
  store.SetInt("IM_skill_0_1", 7);  // its other places 0 too, and DNA 0 is a real trait
  store.SetInt("IM_skill_1_1", EmptyMarker);
  store.SetInt("IM_id_3", 9);  // a monster whose level was lost
  store.SetInt("IM_SkillCount_3", 1);
  Restart();
  user->StartMenuSet();
  EXPECT_EQ(user->KeptMonster(0), Vacancy);
  EXPECT_EQ(user->KeptMonster(2), Vacancy);
  EXPECT_EQ(user->KeptMonster(1).DNA, DNAList{}) << "a monster's places are its own";
  // The id alone is enough to count as a monster; its missing level is raised to 1.
  EXPECT_EQ(user->KeptMonster(3).LEVEL, 1);
  EXPECT_EQ(user->KeptMonster(3).ID, 9);

  user->IM_SAVE();
  // Saving turns the zeros of vacant slots 0 and 2 into markers, so a later load cannot take them
  // for DNA 0. Slot 1 holds a monster, and its zero stays as it is.
  for (const char* key : {"IM_DNA_0", "IM_DNA_16", "IM_SKILL_0", "IM_dna_3_2", "IM_skill_4_2"}) {
    EXPECT_EQ(store.GetInt(key), EmptyMarker) << key;
  }
  EXPECT_EQ(store.GetInt("IM_dna_3_1"), 0);
}

TEST_F(KeysTest, NoEarningTakesTheBalancePastWhatLoadsAgain) {
  user->UserDia = 1'999'999'999;
  // The sum would be 2,000,000,999, and the balance stops at 2,000,000,000, the same limit that a
  // load applies.
  user->Earn(1000);
  user->DiaSave();
  user->DiaLoad();
  EXPECT_EQ(user->UserDia, 2'000'000'000);
}

TEST_F(KeysTest, ElapsedTimeRoundsHalvesToEven) {
  Restart();
  user->StartMenuSet();
  EXPECT_GT(user->AdSupport(), 1'000'000);
  EXPECT_GT(user->RankingGetTime(), 1'000'000);
  // Both stamps are taken at the clock's present second, as was the first start, so the three
  // times below count from the same `start`.
  user->AdSupportSave();
  user->RankingGetTime_SAVE();
  Restart();
  user->StartMenuSet();

  const std::int64_t start = clock.seconds;
  const struct {
    int seconds, minutes, hours;
  } cases[] = {{0, 0, 0},     {1769, 29, 0},  {1770, 30, 0},   {1800, 30, 0},       {1830, 30, 1},
               {1890, 32, 1}, {9000, 150, 2}, {12600, 210, 4}, {-86400, -1440, -24}};
  for (const auto& [seconds, minutes, hours] : cases) {
    clock.seconds = start + seconds;
    EXPECT_EQ(user->AdSupport(), minutes) << seconds;
    EXPECT_EQ(user->RankingGetTime(), minutes) << seconds;
    EXPECT_EQ(user->GetFirstAwakeTime(), hours) << seconds;
  }
}

TEST_F(KeysTest, ADeckNameIsAtMostEightUnitsAndHasNoComma) {
  user->ArenaDeck_LOAD();
  user->GetArenaDeckData(1);
  // The default name is made up while reading an empty deck and must not find its way into the
  // stored text.
  EXPECT_EQ(user->ArenaDeckName, "DECK 1");
  EXPECT_EQ(user->ArenaUserDeck[1], "") << "a kill would forget a text made up in memory";
  user->ArenaDeckOperator = Operator::Magic;
  user->ArenaDeckMonster = {4, 5, 6};
  user->ArenaDeckTactics = {7, 8, 9};

  // Length is counted in UTF-16 units: the kana name has eight, and four dragons at two each also
  // make eight. The empty name is allowed too.
  for (const char* name : {"", "はっぽうめいきゅ", "🐉🐉🐉🐉"}) {
    EXPECT_TRUE(user->SetArenaDeckData(1, name));
    // Reading deck 0 overwrites the working fields, so the name checked next must have come from
    // the text of deck 1.
    user->GetArenaDeckData(0);
    user->GetArenaDeckData(1);
    EXPECT_EQ(user->ArenaDeckName, name);
    EXPECT_EQ(user->ArenaUserDeck[1], Cat(name, ",3,4,5,6,7,8,9"));
  }
  // Nine units are refused, and so is a comma, which would split the name into two fields. A
  // refusal leaves the deck as the last accepted name left it.
  for (const char* name : {"123456789", "🐉🐉🐉🐉a", "a,b"}) {
    EXPECT_FALSE(user->SetArenaDeckData(1, name)) << name;
    EXPECT_EQ(user->ArenaUserDeck[1], "🐉🐉🐉🐉,3,4,5,6,7,8,9");
  }
}

TEST(OpponentTextTest, KeepsItsFieldsInOrder) {
  const ClassMatchUserData opponent = ParseOpponent(SomeOpponent).value();
  // Fields are checked one by one because the round trip at the end would also pass if reading and
  // writing swapped the same two.
  EXPECT_EQ(opponent.Rate, -20);
  EXPECT_EQ(opponent.NickName, "タロウ");
  EXPECT_EQ(opponent.Icon, 14);
  EXPECT_EQ(opponent.m[1].Tactics, 18);
  EXPECT_EQ(opponent.m[2].stats, (StatValues{31, 32, 33, 34, 35}));
  EXPECT_EQ(OpponentText(opponent), SomeOpponent);
}

}  // namespace
}  // namespace happo
