// Setting out on a run, and changing its roster.
#include "savedata/stat_formulas.h"
#include "tests/savedata/save_fixture.h"

namespace happo {
namespace {

using enum DungeonKind;
using RunTest = SaveTest;

// The bonuses are picked for the fifths taken later: 4 and 5 fall on either side of a step, and
// 99999 is a large one. Places 3 and 16 of the DNA are set so that both an ordinary place and the
// carried one are covered.
Monster Veteran() {
  Monster monster{.ID = 1050, .LEVEL = 54, .SkillCount = 2, .SKILL = {1050, 7, 0, 0, 0}};
  monster.DNA[3] = monster.DNA[16] = 54;
  monster.BONUS = {0, 4, 5, 30, 99999};
  monster.AddRank.fill(1);
  return monster;
}

TEST_F(RunTest, EachKindStartsItsMonstersOnItsOwnFooting) {
  user->SetKeptMonster(3, Veteran());
  user->IM_SAVE();
  const struct {
    DungeonKind kind;
    int level, kept_level, kept_bonus, cell;
  } cases[] = {{Normal, 5, 54, 30, 27},
               {TimeAttack, 5, 54, 30, 27},
               {Rush, 100, 100, 0, 9},
               {Extra, 1, 1, 0, 27}};
  // Kept slot 3 holds the veteran and slot 4 was never filled. Resume loads the run again, so the
  // checks see what setting out has saved and not just what was in memory.
  for (const auto& [kind, level, kept_level, kept_bonus, cell] : cases) {
    SCOPED_TRACE(Code(kind));
    Depart(kind, Operator::Magic, Item::Meat, {280, KeptStarter + 3, KeptStarter + 4});
    Resume();
    EXPECT_EQ(std::vector(&user->UM_ID[0], &user->UM_ID[user->UM_Count]),
              (std::vector{280, 1050, 157, 158, 159, 160, 161}))
        << "the slot that was never filled sends nobody";
    EXPECT_EQ(user->UM_LEVEL[0], level);
    EXPECT_EQ(user->UM_LEVEL[1], kept_level);
    // The monsters that follow the chosen ones start at 5 whatever the kind, even in Rush, where
    // the others have 100.
    EXPECT_EQ(user->UM_LEVEL[6], 5);
    EXPECT_EQ(user->UM_BONUS[Stat::POW][1], kept_bonus);
    EXPECT_EQ(user->RosterMonster(1).DNA, Veteran().DNA);
    EXPECT_EQ(user->RosterMonster(1).SKILL, Veteran().SKILL);
    EXPECT_EQ(user->Dungeon_Position, cell);
    EXPECT_EQ(user->UserItem, (ItemCounts{4, 1, 1}));
    // The run works on a copy: Rush and Extra change the level of the monster sent, not of the one
    // kept.
    EXPECT_EQ(user->IM_LEVEL[3], 54);
  }
}

TEST_F(RunTest, TheArtifactAndTheOperatorCountFromTheStart) {
  Depart(Normal, Operator::Adventure, Item::Boots);
  EXPECT_EQ(user->Dungeon_Stamina, 18);
  EXPECT_EQ(user->UM_MaxCount, 20);
  Depart(Normal, Operator::Adventure, Item::Container);
  EXPECT_EQ(user->UM_MaxCount, 25);
  Depart(Normal, Operator::Priest, Item::Pot);
  EXPECT_EQ(user->Dungeon_MAXStamina, 14);
  EXPECT_EQ(user->UM_MaxCount, 15);
  // Taken before the next Depart replaces the roster. The operator stays the same, so the item
  // makes the difference.
  const int plain_hp = user->UM_HP[0];
  Depart(Normal, Operator::Priest, MateriaOf(DB::MonsterElement[0]));
  EXPECT_GT(user->UM_HP[0], plain_hp);
}

TEST_F(RunTest, OnlyCrystalsCarryOverAndOnlyIntoRushAndExtra) {
  for (DungeonKind kind : {Survival, Rush, Extra}) {
    SCOPED_TRACE(Code(kind));
    Depart(Normal);
    user->CrystalAdd({});
    for (const char* key : {"EnemySetFlag", "EM_skill_3_2", "IM_Count", "BattleCount", "UserItem_9",
                            "Dungeon_ResultFlag", "Dungeon_RoomStatus_27", "SortieMonster_1"}) {
      // Plants leftovers directly in the store, as if from an earlier run, so that a key Depart
      // fails to reset stays at 1.
      store.SetInt(key, 1);
    }
    store.SetInt("SortieUAM", 0);
    store.SetFloat("time", 9);

    Depart(kind);
    for (const char* key : {"EnemySetFlag", "IM_Count", "BattleCount", "UserItem_9",
                            "Dungeon_ResultFlag", "Dungeon_RoomStatus_27"}) {
      EXPECT_EQ(store.GetInt(key), 0) << key;
    }
    // Places that name something are reset to the marker, since 0 would be a valid skill or slot.
    EXPECT_EQ(store.GetInt("EM_skill_3_2"), EmptyMarker);
    EXPECT_EQ(store.GetInt("SortieMonster_1"), EmptyMarker);
    EXPECT_EQ(store.GetFloat("time"), 0);
    EXPECT_EQ(store.GetInt("UAM_Count"), kind == Survival ? 0 : 1);
    EXPECT_EQ(store.GetInt("SortieUAM"), kind == Survival ? EmptyMarker : 0);
  }
}

TEST_F(RunTest, AFirstRunInExtraTakesNoCrystalIntoBattle) {
  Depart(DungeonKind::Extra);
  // A key that was never stored reads as 0, which would name crystal slot 0 although none is held.
  EXPECT_EQ(user->SortieUAM, EmptyMarker);
}

TEST_F(RunTest, ResumingOnlyLoads) {
  Depart(Rush);
  user->time = 12.5f;
  user->TimeSave();
  // Low HP shows that resuming neither heals nor works the stats out anew.
  user->UM_HP[1] = 3;
  user->UM_SAVE();
  Resume();
  EXPECT_EQ(user->time, 12.5f);
  EXPECT_EQ(user->UM_HP[1], 3);
}

TEST_F(RunTest, TheRosterTakesMonstersAtFullHPUntilItIsFull) {
  Depart(Normal);
  while (user->UM_Count < 15) ASSERT_TRUE(user->MonsterAdd(Veteran()));
  // 15 is the capacity with the Priest and no Container; one more is refused.
  EXPECT_FALSE(user->MonsterAdd(Veteran()));
  Resume();
  Monster expected = Veteran();
  expected.stats = RosterStats(expected, user->UserItem, Operator::Priest);
  // The veteran is built without HP, so a full figure can only come from the stats worked out on
  // joining.
  expected.HP = expected.stats[Stat::HP];
  EXPECT_EQ(user->UM_Count, 15);
  EXPECT_EQ(user->RosterMonster(14), expected);
}

TEST_F(RunTest, ARemovalClosesTheGapAndKeepsUnsavedChanges) {
  Depart(Normal);
  user->MonsterAdd(Veteran());
  // Changed in memory only. Removing a monster must move this value along and not fetch the older
  // one from the store.
  user->UM_LEVEL[3] = 77;
  const Monster veteran = user->RosterMonster(3);
  user->MonsterDestroy(1);

  for (Element type : {Element::Fire, Element::Water, Element::Dark})
    user->CrystalAdd({.Type = type});
  // Uses the last place of the last crystal, which a shift that stopped short would leave behind.
  user->UAM_SKILL_Amount[10][2] = -9;
  const Crystal dark = user->HeldCrystal(2);
  user->AlchemryCrystalDestroy(0);

  Resume();
  EXPECT_EQ(user->UM_Count, 3);
  EXPECT_EQ(user->UM_ID[1], 2);
  EXPECT_EQ(user->RosterMonster(2), veteran);
  EXPECT_EQ(user->UAM_Count, 2);
  EXPECT_EQ(user->UAM_Type[0], Element::Water);
  EXPECT_EQ(user->HeldCrystal(1), dark);
}

TEST_F(RunTest, DeletingDNALeavesTheStatsAndTheCarriedPlace) {
  Depart(Normal);
  user->MonsterAdd(Veteran());
  Monster expected = user->RosterMonster(3);
  // Only place 3 is cleared: 16 is the carried place, and -1 is no place at all. Both calls must
  // leave the monster alone.
  for (int place : {3, 16, -1}) user->DNADestroy(3, place);
  expected.DNA[3] = EmptyMarker;
  EXPECT_EQ(user->RosterMonster(3), expected);
}

TEST_F(RunTest, AKeptMonsterKeepsAFifthOfItsGrowth) {
  Depart(Normal);
  user->MonsterAdd(Veteran());
  user->MonsterInheritance(3, 0);
  Resume();
  Monster expected = Veteran();
  expected.LEVEL = 11;
  // Each figure is a whole fifth plus one: 4 gives 1, 5 gives 2, 30 gives 7, and the level of 54
  // gives 11. The level stops at 100, so 500 does not become 101.
  expected.BONUS = {1, 1, 2, 7, 20000};
  expected.AddRank = {};
  EXPECT_EQ(user->KeptMonster(0), expected);
  for (auto [level, kept] : {std::pair{4, 1}, {499, 100}, {500, 100}}) {
    EXPECT_EQ(KeptForm(NewMonster(0, level)).LEVEL, kept);
  }
}

TEST_F(RunTest, ARunRemembersWhichOfItsMonstersItKept) {
  Depart(Normal);
  user->MonsterAdd(Veteran());
  user->MonsterInheritance(3, 2);
  user->MonsterInheritance(1, 5);
  Resume();
  EXPECT_EQ(user->IM_Count, 2);
  // WasKept is asked about roster slots, 3 and 1 here, and not about the kept slots 2 and 5 they
  // went to.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(user->WasKept(slot), slot == 1 || slot == 3);
  Depart(Normal);
  EXPECT_EQ(user->IM_Count, 0);
  EXPECT_FALSE(user->WasKept(1) || user->WasKept(3));
}

TEST_F(RunTest, ATimedRunsClockIsSavedEverySecond) {
  Depart(TimeAttack);
  int saves = 0;
  // At 50 ticks a second, 250 steps make five seconds. The five extra let the last save happen
  // even if the float sum falls a little short, and are too few to reach a sixth.
  for (int step = 0; step < 5 * 50 + 5; ++step) {  // five seconds, give or take a rounding
    const float saved = store.GetFloat("time");
    user->TickRunClock();
    saves += store.GetFloat("time") != saved;
    // However the run is cut off, no more than a second of its time is lost.
    EXPECT_LE(user->time - store.GetFloat("time"), 1.0f) << "at step " << step;
  }
  EXPECT_EQ(saves, 5);
}

}  // namespace
}  // namespace happo
