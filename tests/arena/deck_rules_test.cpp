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
      EXPECT_EQ(FindDeckFault(deck), DeckFault::StatAboveCap) << kind;
    }
  }
}

TEST(DeckRules, AMonsterHoldsItsOwnSkillAndWhatItsSlotsInherit) {
  const struct {
    int kind, skills;
    std::optional<DeckFault> fault;
  } cases[] = {{0, 0, std::nullopt},
               {0, 3, std::nullopt},
               {0, 4, DeckFault::TooManySkills},
               {224, 4, std::nullopt},
               {224, 5, DeckFault::TooManySkills},
               {234, 2, std::nullopt},
               {234, 3, DeckFault::TooManySkills}};
  for (const auto& [kind, skills, fault] : cases) {
    const Monster monster = NewMonster(kind, 1);
    ClassMatchUserData deck = DeckOf(monster, monster, monster);
    deck.m[2].SkillCount = skills;
    EXPECT_EQ(FindDeckFault(deck), fault) << kind << " with " << skills;
  }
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
