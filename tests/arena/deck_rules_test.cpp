#include "arena/rules/deck_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "arena/rules/arena_battle.h"
#include "catalogue/db.h"
#include "monsters/rules/fusion.h"
#include "platform/rules/random.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

ClassMatchUserData::Fighter FighterOf(const Monster& kept) {
  return {
      .ID = kept.ID, .SkillCount = kept.SkillCount, .Skill = kept.SKILL, .stats = ArenaStats(kept)};
}

ClassMatchUserData DeckOf(const Monster& a, const Monster& b, const Monster& c) {
  ClassMatchUserData deck{.Rate = 1000, .NickName = "Deck", .userName = "deck"};
  deck.m = {FighterOf(a), FighterOf(b), FighterOf(c)};
  return deck;
}

// Monsters as play breeds them: caught with drawn DNA, then fused for generations and kept.
TEST(DeckRules, EveryDeckThatFusionBreedsPasses) {
  DB db;
  Random random(15);
  ItemData items;
  std::vector<Monster> stock;
  for (int caught = 0; caught < 40; ++caught) {
    Monster monster = NewMonster(db.MonsterLottery(random), random.Range(1, 200));
    for (int place = 0; place < ActiveDNAPlaces; ++place) {
      if (random.Range(0, 2) == 0) monster.DNA[place] = db.DNALottery(random);
    }
    stock.push_back(monster);
  }
  for (int generation = 0; generation < 600; ++generation) {
    const Monster& a = stock[random.Range(0, std::ssize(stock))];
    const Monster& b = stock[random.Range(0, std::ssize(stock))];
    Monster child = Fuse({a, b}, {}, items, Operator::None, db, random);
    child.LEVEL = random.Range(1, 300);
    stock.push_back(KeptForm(child));
  }
  for (std::size_t at = 0; at + 2 < stock.size(); at += 3) {
    const ClassMatchUserData deck = DeckOf(stock[at], stock[at + 1], stock[at + 2]);
    ASSERT_EQ(FindDeckFault(deck), std::nullopt) << OpponentText(deck);
  }
}

// Builds as the DNA draws them, the rare traits that raise one stat at a cost to all included.
TEST(DeckRules, EveryBuildOfSixteenTraitsPasses) {
  DB db;
  Random random(8);
  for (int build = 0; build < 3000; ++build) {
    const int kind = random.Range(0, 3) == 0 ? FirstFusionOnlyID + random.Range(0, FusionOnlyCount)
                                             : random.Range(0, CatalogueMonsterCount);
    Monster monster = NewMonster(kind, 1);
    const int filled = random.Range(0, ActiveDNAPlaces + 1);
    const int first = random.Range(0, DNACount), last = random.Range(first, DNACount) + 1;
    for (int place = 0; place < filled; ++place)
      monster.DNA[place] = random.Range(0, 2) ? random.Range(first, last) : db.DNALottery(random);
    const ClassMatchUserData deck = DeckOf(monster, monster, monster);
    ASSERT_EQ(FindDeckFault(deck), std::nullopt) << OpponentText(deck);
  }
}

// The cap is what the best trait in every active place gives, and one point more is a forgery.
TEST(DeckRules, EachKindsCapIsReachedAndNoMore) {
  for (int kind : {0, 86, 236, 280, 1001, 1050}) {
    for (Stat stat : Stats) {
      int best = 0;
      for (int trait = 1; trait < DNACount; ++trait) {
        if (DB::DNAPercent(trait, stat) > DB::DNAPercent(best, stat)) best = trait;
      }
      Monster monster = NewMonster(kind, 1);
      std::fill_n(monster.DNA.begin(), ActiveDNAPlaces, best);
      ClassMatchUserData deck = DeckOf(monster, monster, monster);
      EXPECT_EQ(deck.m[1].stats[stat], ArenaStatCaps(kind)[stat]) << kind;
      EXPECT_EQ(FindDeckFault(deck), std::nullopt) << kind;
      ++deck.m[1].stats[stat];
      EXPECT_EQ(FindDeckFault(deck), (DeckFaultAt{DeckFault::NoBuild, 1})) << kind;
    }
  }
}

// The traits that raise one stat most lower all five, so no build holds two caps at once.
TEST(DeckRules, StatsThatNoOneBuildGivesTogetherAreRefused) {
  for (int kind : {0, 86, 236, 280, 1001, 1040, 1050}) {
    Monster strongest = NewMonster(kind, 1);
    std::fill_n(strongest.DNA.begin(), ActiveDNAPlaces, 54);  // ALL+30%
    ClassMatchUserData deck = DeckOf(strongest, strongest, strongest);
    EXPECT_EQ(FindDeckFault(deck), std::nullopt) << kind;

    deck.m[2].stats = ArenaStatCaps(kind);
    EXPECT_EQ(FindDeckFault(deck), (DeckFaultAt{DeckFault::NoBuild, 2})) << kind;

    // The HP cap takes every place's HP+140% ALL-24%, which leaves the other four at their floor.
    Monster hardy = NewMonster(kind, 1);
    std::fill_n(hardy.DNA.begin(), ActiveDNAPlaces, 29);
    deck = DeckOf(hardy, strongest, strongest);
    ASSERT_EQ(deck.m[0].stats[Stat::HP], ArenaStatCaps(kind)[Stat::HP]);
    EXPECT_EQ(FindDeckFault(deck), std::nullopt) << kind;
    for (Stat other : {Stat::ATK, Stat::DEF, Stat::POW, Stat::SPD}) {
      ClassMatchUserData bolder = deck;
      ++bolder.m[0].stats[other];
      EXPECT_EQ(FindDeckFault(bolder), (DeckFaultAt{DeckFault::NoBuild, 0})) << kind;
    }
  }
}

// The search leans on this: each trait raises at most one stat by a part above zero, and moves
// all five alike by another.
TEST(DeckRules, EveryTraitRaisesOneStatAtMostAndMovesAllAlike) {
  for (int trait = 0; trait < DNACount; ++trait) {
    std::multiset<int> percents;
    for (Stat stat : Stats) percents.insert(DB::DNAPercent(trait, stat));
    const int shared = *std::ranges::max_element(
        percents, {}, [&](int percent) { return percents.count(percent); });
    EXPECT_GE(percents.count(shared), 4u) << trait;
    for (int percent : percents) EXPECT_GE(percent, shared) << trait;
  }
}

TEST(DeckRules, AMonsterHoldsItsOwnSkillFirstAndWhatItsSlotsInherit) {
  const struct {
    int kind, skills, first;
    std::optional<DeckFault> fault;
  } cases[] = {{0, 1, 0, std::nullopt},           {0, 3, 0, std::nullopt},
               {0, 0, 0, DeckFault::NoSkill},     {0, 4, 0, DeckFault::TooManySkills},
               {224, 4, 224, std::nullopt},       {224, 5, 224, DeckFault::TooManySkills},
               {234, 2, 234, std::nullopt},       {234, 3, 234, DeckFault::TooManySkills},
               {1040, 1, 1040, std::nullopt},     {1040, 1, 40, DeckFault::ForeignSkill},
               {7, 1, 0, DeckFault::ForeignSkill}};
  for (const auto& [kind, skills, first, fault] : cases) {
    const Monster monster = NewMonster(kind, 1);
    ClassMatchUserData deck = DeckOf(monster, monster, monster);
    deck.m[2].SkillCount = skills;
    deck.m[2].Skill[0] = first;
    const std::optional<DeckFaultAt> found = FindDeckFault(deck);
    EXPECT_EQ(found ? std::optional(found->fault) : std::nullopt, fault)
        << kind << " with " << skills;
  }
}

// The battle acts from every place that holds a skill, so a skill past the count is refused.
TEST(DeckRules, NoSkillLiesPastTheCount) {
  const Monster monster = NewMonster(224, 1);
  for (const int count : {1, 2, 4}) {
    ClassMatchUserData deck = DeckOf(monster, monster, monster);
    deck.m[1].SkillCount = count;
    EXPECT_EQ(FindDeckFault(deck), std::nullopt) << count;
    deck.m[1].Skill[count] = 1047;
    EXPECT_EQ(FindDeckFault(deck), (DeckFaultAt{DeckFault::UnheldSkill, 1})) << count;
  }
}

// A monster with one skill has nothing in its other places; a deck that fills them with passives
// gives its monsters what no fusion gave them, so either the check or the battle must ignore them.
TEST(ArenaBattle, SkillsPastTheCountDoNothing) {
  const ClassMatchUserData even = DeckOf(NewMonster(0, 1), NewMonster(1, 1), NewMonster(2, 1));
  ClassMatchUserData padded = even;
  for (auto& fighter : padded.m) {
    ASSERT_EQ(fighter.SkillCount, 1);
    fighter.Skill = {fighter.ID, 1047, 1048, 1025, 1009};
  }
  if (FindDeckFault(padded)) return;
  int differ = 0;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    differ += FightArenaBattle(LineupOf(padded, even, Element::Water, seed)) !=
              FightArenaBattle(LineupOf(even, even, Element::Water, seed));
  }
  EXPECT_EQ(differ, 0) << "battles of 40 that the unheld skills changed";
}

TEST(ArenaBattle, OneSeedGivesOneBattle) {
  const Monster strong = NewMonster(236, 1);
  const ClassMatchUserData even = DeckOf(NewMonster(0, 1), NewMonster(1, 1), NewMonster(2, 1));
  ClassMatchUserData mighty = DeckOf(strong, strong, strong);
  for (auto& fighter : mighty.m) fighter.stats = ArenaStatCaps(strong.ID);

  std::set<ArenaOutcome> even_outcomes;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    const ArenaLineup lineup = LineupOf(even, even, Element::Water, seed);
    const ArenaOutcome outcome = FightArenaBattle(lineup);
    EXPECT_EQ(FightArenaBattle(lineup), outcome);
    even_outcomes.insert(outcome);
    EXPECT_EQ(FightArenaBattle(LineupOf(mighty, even, Element::Earth, seed)), ArenaOutcome::Win);
    EXPECT_EQ(FightArenaBattle(LineupOf(even, mighty, Element::Earth, seed)), ArenaOutcome::Loss);
  }
  EXPECT_GT(even_outcomes.size(), 1u);  // the dice decide between equals
}

}  // namespace
}  // namespace happo
