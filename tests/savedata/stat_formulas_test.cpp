/*
 * Checks the figures that monsters fight with, for the player's roster and for enemies and arena
 * monsters. Monsters are built with chosen ranks, level, DNA and bonuses, and RosterStats is
 * compared with a table of worked results, each row changing few things from the plain one. The
 * second test then takes a roster result as the yardstick for EnemyStats and ArenaStats, so an
 * error in RosterStats can show up there too.
 */
#include "savedata/stat_formulas.h"

#include <gtest/gtest.h>

#include <limits>

namespace happo {
namespace {

constexpr int HP12 = 0, ATK24 = 6, HP28All8Down = 25, All18 = 52;  // DNA

// Added ranks bring a kind to whatever ranks a case needs.
Monster Ranked(StatValues ranks, int level, std::initializer_list<int> dna = {}) {
  // AddRank holds the gap to the kind's own ranks, which may be negative: an own rank of 3 becomes
  // 6 with 3 added.
  Monster monster = NewMonster(2, level);
  const StatValues own = Ranks(monster);
  for (Stat stat : Stats) monster.AddRank[stat] = ranks[stat] - own[stat];
  std::ranges::copy(dna, monster.DNA.begin());
  return monster;
}

Monster Even(int rank, int level, std::initializer_list<int> dna = {}) {
  return Ranked(StatValues::Filled(rank), level, dna);
}

// Takes the monster by value, so the caller's copy keeps its own bonus.
Monster WithBonus(Monster monster, StatValues bonus) {
  monster.BONUS = bonus;
  return monster;
}

TEST(StatFormulasTest, ARosterMonsterGivesTheWorkedFigures) {
  using enum Operator;
  constexpr int Most = std::numeric_limits<int>::max();
  const struct {
    const char* about;
    Monster monster;
    bool materia;
    Operator who;
    StatValues stats;
  } cases[] = {
      {"everything at once",
       WithBonus(Ranked({6, 5, 3, 7, 4}, 30, {HP12, ATK24}), {50, 15, 0, 0, 9}),
       true,
       Leader,
       {592, 52, 25, 47, 27}},
      {"nothing", Even(4, 5), false, Adventure, {40, 5, 5, 5, 5}},
      {"two DNA", Even(4, 5, {HP12, HP28All8Down}), false, Adventure, {53, 5, 5, 5, 5}},
      {"6.5 rounds to even", Even(5, 5), true, Adventure, {55, 6, 6, 6, 6}},
      {"single precision", Even(5, 25, {All18}), false, Adventure, {295, 31, 31, 31, 31}},
      {"and with the artifact", Even(5, 25, {All18}), true, Adventure, {325, 33, 33, 33, 33}},
      {"ranks stop at 12", Even(14, 5), false, Adventure, {120, 13, 13, 13, 13}},
      {"bonuses", WithBonus(Even(4, 5), {9, 9, 10, 19, 20}), false, Magic, {49, 5, 6, 6, 7}},
      {"the priest", Even(4, 5), false, Priest, {40, 5, 5, 6, 5}},
      {"the scout", Even(4, 5), false, Scout, {40, 5, 5, 5, 6}},
      {"never below 1", Even(4, 0), false, Adventure, {1, 1, 1, 1, 1}},
      {"saturates", Even(12, Most), false, Leader, StatValues::Filled(Most)},
  };
  // One of each item is held except, where `materia` is false, the one for the monster's element.
  // Such a row also proves that the other items change nothing.
  for (const auto& [about, monster, materia, who, stats] : cases) {
    ItemCounts items = ItemCounts::Filled(1);
    items[MateriaOf(DB::MonsterElement[monster.ID])] = materia;
    EXPECT_EQ(RosterStats(monster, items, who), stats) << about;
  }
}

TEST(StatFormulasTest, EnemiesAndArenaMonstersCountOnlyKindLevelAndActiveDNA) {
  Monster plain = NewMonster(1050, ArenaLevel);
  plain.DNA[ActiveDNAPlaces - 1] = All18;
  const StatValues expected = RosterStats(plain, {}, Operator::Adventure);
  EXPECT_GT(expected[Stat::HP], EnemyStats(NewMonster(1050, ArenaLevel))[Stat::HP]);

  // None of these three additions may count: the DNA sits just past the last active place.
  Monster adorned = WithBonus(plain, StatValues::Filled(500));
  adorned.AddRank.fill(2);
  adorned.DNA[ActiveDNAPlaces] = All18;
  EXPECT_EQ(EnemyStats(adorned), expected);
  adorned.LEVEL = 7;
  EXPECT_EQ(ArenaStats(adorned), expected);
}

}  // namespace
}  // namespace happo
