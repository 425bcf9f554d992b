/*
 * Fills the enemy side of the state for battles, bosses and the Rush mode, and checks levels,
 * kinds, DNA places and resumed fights. Tests of ranges gather values over many musters with the
 * seeded random, so their results repeat from run to run. Tests of exact values use the scripted
 * dice with nothing scripted. The EM_ tables are indexed by place first and by enemy second, so
 * one row holds the same place for all three enemies.
 */
#include "dungeon/rules/enemies.h"

#include <set>

#include "dungeon/rules/rush_table.h"
#include "savedata/stat_formulas.h"
#include "tests/dungeon/run_fixture.h"

namespace happo {
namespace {

using testing::ElementsAre;

class Enemies : public RunTest {
 protected:
  // Puts the room under the party, which stands on StartCell, and clears EnemySetFlag so that
  // enemies are mustered again on each call.
  void Muster(RoomKind room, int floor, Random& chance) {
    state.EnemySetFlag = false;
    state.Dungeon_Map[StartCell] = room;
    state.Dungeon_Floor = floor;
    MusterEnemies(state, db, chance);
  }

  // Every value that `cells` hold over many battles.
  std::set<int> Seen(RoomKind room, int floor, const Slots<int, PartySize>& cells) {
    // cells refers to a table inside state, so it shows the new values after each muster; a copy
    // would keep the old ones.
    std::set<int> seen;
    for (int battle = 0; battle < 600; ++battle) {
      Muster(room, floor, random);
      seen.insert(cells.begin(), cells.end());
    }
    return seen;
  }
};

TEST_F(Enemies, LevelsSpanTheRangeOfTheirFloor) {
  const struct {
    RoomKind room;
    int floor, least, most;
  } cases[] = {{RoomKind::Battle, 1, 1, 3},      {RoomKind::Battle, 2, 7, 10},
               {RoomKind::Battle, 10, 64, 82},   {RoomKind::Boss, 10, 82, 104},
               {RoomKind::Battle, 30, 349, 438}, {RoomKind::Boss, 30, 465, 583}};
  for (const auto& c : cases) {
    const std::set<int> levels = Seen(c.room, c.floor, state.EM_LEVEL);
    // The set is sorted, so its ends are the lowest and highest levels met. Both ends of the range
    // have to turn up among 1800 values.
    EXPECT_EQ(*levels.begin(), c.least) << c.floor;
    EXPECT_EQ(*levels.rbegin(), c.most) << c.floor;
  }
}

TEST_F(Enemies, DeepFloorsAndExtraCompoundTheLevel) {
  const struct {
    DungeonKind kind;
    RoomKind room;
    int floor, least;
  } cases[] = {{DungeonKind::Normal, RoomKind::Battle, 50, 917},
               {DungeonKind::Extra, RoomKind::Battle, 50, 1629},
               {DungeonKind::Normal, RoomKind::Battle, 200, 32'921},
               {DungeonKind::Extra, RoomKind::Boss, 200, 93'427}};
  for (const auto& c : cases) {
    state.Dungeon_Type = c.kind;
    // Unscripted dice give the lowest level, so a single muster is enough.
    Muster(c.room, c.floor, dice);
    EXPECT_EQ(state.EM_LEVEL[0], c.least) << c.floor;
  }
}

TEST_F(Enemies, BossesAreRareKindsOfTheFloorsElementAndSomeKindsNeverFight) {
  for (Element element : Elements) {
    state.FloorElement = element;
    for (int kind : Seen(RoomKind::Boss, 1, state.EM_ID)) {
      EXPECT_EQ(DB::MonsterElement[kind], element);
      EXPECT_LT(DB::MonsterRarity[kind], 5);
      EXPECT_NE(kind, 241);
    }
    const std::set<int> met = Seen(RoomKind::Battle, 1, state.EM_ID);
    for (int kind : {90, 157, 158, 159, 160, 161, 179, 180, 181}) EXPECT_FALSE(met.contains(kind));
  }
}

TEST_F(Enemies, DNAPlacesOpenWithDepth) {
  // The second DNA place stays empty on floor 9 and may be filled from floor 10 on, while the
  // first is filled on both sorts of floor tested here or left unchecked.
  EXPECT_THAT(Seen(RoomKind::Battle, 9, state.EM_DNA[1]), ElementsAre(EmptyMarker));
  EXPECT_FALSE(Seen(RoomKind::Battle, 9, state.EM_DNA[0]).contains(EmptyMarker));
  EXPECT_THAT(Seen(RoomKind::Battle, 10, state.EM_DNA[1]), testing::IsSupersetOf({0, EmptyMarker}));

  EXPECT_THAT(Seen(RoomKind::Boss, 10, state.EM_DNA[1]), ElementsAre(50, 51, 52, 53, 54));
  EXPECT_THAT(Seen(RoomKind::Boss, 10, state.EM_DNA[2]), ElementsAre(EmptyMarker));
  // Deeper places open with a narrower choice: on floor 280 the seventh holds 50 alone, the
  // sixteenth 50 to 53.
  EXPECT_THAT(Seen(RoomKind::Boss, 280, state.EM_DNA[6]), ElementsAre(50));
  EXPECT_THAT(Seen(RoomKind::Boss, 280, state.EM_DNA[15]), ElementsAre(50, 51, 52, 53));
}

TEST_F(Enemies, AResumedBossIsTheSameTrioWithOneStatDoubledAfresh) {
  Muster(RoomKind::Boss, 12, random);
  const Monster first = state.EnemyMonster(0);
  // A fallen boss shows that resuming restores HP as well as stats.
  state.EM_HP[0] = 0;
  BossEnemySet(state, db, dice);

  Monster expected = first;
  expected.stats = EnemyStats(first);
  // Doubles the maximum first and then copies it into the current HP. The stats were worked out
  // anew just before, so an earlier doubling does not pile up.
  expected.HP = expected.stats[Stat::HP] *= 2;
  EXPECT_EQ(state.EnemyMonster(0), expected);
}

TEST_F(Enemies, RushFollowsItsTableWithoutDiceAndRepeatsTheLastTrio) {
  state.Dungeon_Type = DungeonKind::Rush;
  state.BattleCount = 7;
  Muster(RoomKind::Boss, 1, dice);
  EXPECT_THAT(state.EM_ID, ElementsAre(207, 228, 207));
  EXPECT_THAT(state.EM_DNA[8], ElementsAre(14, 49, 14));
  EXPECT_THAT(state.EM_DNA[9], testing::Each(EmptyMarker));
  EXPECT_EQ(dice.draws(), 0);

  // Marks the fifth skill place to show that RUSHEnemySet leaves it alone: the 7 is still there at
  // the end.
  state.EM_SKILL[4].fill(7);
  RUSHEnemySet(state, 17);
  state.EM_HP.fill(0);
  // Number 17 is the eighteenth and last trio, and 18 lies past it. HP was set to zero in between,
  // so matching the maximum proves that the repeat heals.
  RUSHEnemySet(state, 18);
  EXPECT_THAT(state.EnemyMonster(2).SKILL, ElementsAre(10, 256, 108, EmptyMarker, 7));
  EXPECT_THAT(state.EM_LEVEL, testing::Each(180));
  EXPECT_EQ(state.EM_HP, state.EM_MAXHP);
}

}  // namespace
}  // namespace happo
