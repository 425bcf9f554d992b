/*
 * Checks what child two parents give: its kind, skills, DNA, level and bonuses. The fixture's
 * Child passes the items, operator and rarity weights as they stand at that moment, so a test sets
 * them first and then fuses. Where chance decides, a test narrows the weights until one result is
 * left, loads the dice, or checks only what holds for any draw. A lock on one parent fixes the
 * child's kind and changes how skills and DNA are handed down.
 */
#include <gmock/gmock.h>

#include <set>

#include "monsters/rules/fusion_pairs.h"
#include "tests/monsters/parents.h"

namespace happo {
namespace {

using testing::Each;
using testing::UnorderedElementsAreArray;

constexpr FusionLock Unlocked{};
constexpr int Sword = 0, Axe = 1, BlackCat = 86;

class FusionTest : public testing::Test {
 protected:
  Monster Child(const Monster& a, const Monster& b, FusionLock lock = Unlocked) {
    return Fuse({a, b}, lock, items, who, db, random);
  }

  // Skips place 0, which holds the child's own skill and is not inherited.
  static std::vector<int> Inherited(const Monster& child) {
    return {child.SKILL.begin() + 1, child.SKILL.begin() + child.SkillCount};
  }
  static std::vector<int> DNAOf(const Monster& child, int from, int to) {
    return {child.DNA.begin() + from, child.DNA.begin() + to};
  }

  // Each test has its own copy, so it can rewrite the rarity weights without touching another
  // test.
  DB db;
  Random random{7};
  ItemData items;
  Operator who = Operator::Adventure;
};

TEST(FusionPairs, EachFusionOnlyKindHasOnePairOfDifferentParents) {
  // A multiset keeps repeats, so a child with two pairs would appear twice and fail the comparison
  // at the end.
  std::multiset<int> children;
  for (int a = 0; a < CatalogueMonsterCount; ++a) {
    // Starting at a visits each pair once; the swapped order is compared inside the loop.
    for (int b = a; b < CatalogueMonsterCount; ++b) {
      const int child = FormulationOnlryMonsterCheck(a, b, -1);
      ASSERT_EQ(FormulationOnlryMonsterCheck(b, a, -1), child);
      if (child == -1) continue;
      EXPECT_NE(a, b);
      children.insert(child);
    }
  }
  EXPECT_THAT(children,
              testing::ElementsAreArray(MonsterIDs.end() - FusionOnlyCount, MonsterIDs.end()));
}

TEST_F(FusionTest, ASpecialPairGivesItsChildUnlessAParentIsLocked) {
  const Monster cat = NewMonster(BlackCat, 1), sword = NewMonster(Sword, 1);
  EXPECT_EQ(Child(cat, sword).ID, 1023);
  // The lock wins over the special pair: the child is of the locked parent's kind, not 1023.
  EXPECT_EQ(Child(cat, sword, {0}).ID, BlackCat);
  EXPECT_EQ(Child(cat, sword, {1}).ID, Sword);
}

TEST_F(FusionTest, TheKindMixesTheParentsElementsAndFamilies) {
  constexpr int FireBeast = 75;
  std::set<std::pair<Element, MonsterFamily>> seen;
  // The seed is fixed, so these 200 draws are the same in every run; all four mixes must turn up
  // and no fifth.
  for (int i = 0; i < 200; ++i) {
    const int kind = Child(NewMonster(Sword, 1), NewMonster(FireBeast, 1)).ID;
    seen.emplace(DB::MonsterElement[kind], DB::MonsterFamily[kind]);
  }
  using enum Element;
  using enum MonsterFamily;
  EXPECT_EQ(seen,
            (decltype(seen){{Earth, Humanoid}, {Earth, Beast}, {Fire, Humanoid}, {Fire, Beast}}));

  // With no weight left on any kind the choice falls back to Sword. Axe is the parent here so that
  // this cannot be taken for a parent's kind.
  for (int kind : db.MonsterRare.keys()) db.MonsterRare[kind] = 0;
  EXPECT_EQ(Child(NewMonster(Axe, 1), NewMonster(FireBeast, 1)).ID, Sword);
}

TEST_F(FusionTest, SkillsFollowTheLockAndTheChildsSlots) {
  constexpr int A = -1, B = -2;  // stand for the parents' own skills
  struct Case {
    int slots;
    // The first number is the locked parent, the second the place in its SKILL to hand down first:
    // {0, 2} over {201, 203} picks 203, as place 0 is the parent's own skill. Choosing place 0
    // takes up no inherited place, since the child has that skill anyway, and the other parent's
    // own skill then leads.
    FusionLock lock;
    std::vector<int> a, b, inherited;
  };
  // clang-format off
  const Case cases[] = {
    {0, Unlocked, {201},      {202}, {}},
    {1, Unlocked, {201},      {202}, {A}},
    {2, Unlocked, {201},      {202}, {A, B}},
    {3, Unlocked, {},         {},    {A, B}},
    {3, Unlocked, {},         {1050}, {A, B, 1050}},
    {0, {0, 1},   {201},      {202}, {}},
    {1, {0, 2},   {201, 203}, {202}, {203}},
    {2, {1, 1},   {201},      {202}, {202, A}},
    {3, {0, 1},   {201},      {},    {201, B}},
    {3, {0, 1},   {201, 203}, {},    {201, B, 203}},
    {3, {0, 1},   {201},      {201}, {201, B, 201}},
    {1, {0, 0},   {201},      {202}, {B}},
    {2, {1, 0},   {},         {},    {A}},
    {2, {0, 0},   {201},      {},    {B, 201}},
    {3, {0, 0},   {},         {},    {B}},
    {3, {0, 0},   {},         {202}, {B, 202}},
    {3, {0, 0},   {201},      {201}, {B, 201, 201}},
  };
  // clang-format on
  for (Case c : cases) {
    // With weight on no other kind, the child is of the chosen kind with or without a lock.
    const int kind = KindWithSkillSlots(c.slots), other = 280;
    for (int id : db.MonsterRare.keys()) db.MonsterRare[id] = id == kind;
    const bool second = c.lock.Formulation_LockNumber == 1;
    // A locked parent must be the one of the chosen kind, as the child takes both its kind and its
    // number of slots from there.
    const Monster a = WithSkills(second ? other : kind, c.a);
    const Monster b = WithSkills(second ? kind : other, c.b);
    std::ranges::replace(c.inherited, A, a.ID);
    std::ranges::replace(c.inherited, B, b.ID);

    const Monster child = Child(a, b, c.lock);
    EXPECT_EQ(child.SKILL[0], kind);
    EXPECT_EQ(Inherited(child), c.inherited) << c.slots << " slots";
    // The last place stays 0 even when three skills are inherited.
    EXPECT_EQ(child.SKILL[SkillPlaces - 1], 0);
  }
}

TEST_F(FusionTest, ASkillFoundTwiceWeighsDoubleOnlyForALockedChildWithThreeSlots) {
  // Draws fall at 0.605 of the range. With equal weights 201 ends at 0.5, so 202 is drawn; with
  // double weight 201 reaches 2/3 and is drawn itself.
  LoadedDice past_the_middle{60};
  const auto first_draw = [&](int slots) {
    const Parents parents{WithSkills(KindWithSkillSlots(slots), {201, 202}),
                          WithSkills(Axe, {201})};
    return Fuse(parents, {0}, items, who, db, past_the_middle).SKILL[2];
  };
  EXPECT_EQ(first_draw(2), 202);
  EXPECT_EQ(first_draw(3), 201);
}

TEST_F(FusionTest, DNAIsDealtWithoutPuttingBack) {
  // The parents hold five pieces between them, fewer than the child's places, so each is handed
  // down once, the three equal ones included. The gap in the first parent is not dealt as a piece.
  const Monster few = Child(WithDNA(Sword, {3, EmptyMarker, 3, 54}), WithDNA(Axe, {3, 20}));
  EXPECT_THAT(DNAOf(few, 0, 5), UnorderedElementsAreArray({3, 3, 3, 20, 54}));
  EXPECT_THAT(DNAOf(few, 5, ActiveDNAPlaces), Each(EmptyMarker));

  const Monster full = WithDNA(Sword, std::vector(ActiveDNAPlaces, 7));
  const Monster other = WithDNA(Axe, std::vector(ActiveDNAPlaces, 9));
  // Twice as many pieces as places: the child gets a mixture, and which places hold what is left
  // to chance.
  EXPECT_THAT(
      DNAOf(Child(full, other), 0, ActiveDNAPlaces),
      testing::AllOf(testing::Contains(7), testing::Contains(9), Each(testing::AnyOf(7, 9))));
  // The locked parent's pieces go in first, and here they fill all the places.
  EXPECT_THAT(DNAOf(Child(full, other, {1}), 0, ActiveDNAPlaces), Each(9));
}

TEST_F(FusionTest, TheLevelIsTheMeanPlusOneRoundedHalfToEven) {
  const auto level = [&](int a, int b) {
    return Child(NewMonster(Sword, a), NewMonster(Axe, b)).LEVEL;
  };
  // The mean 10.5 rounds to 10 before the one is added; adding first would round 11.5 to 12.
  EXPECT_EQ(level(10, 11), 11);
  items.UserItem[Item::RedBerry] = 1;
  // Without the berry these would be 10 and 30. Its gain is lost in rounding at the low level and
  // shows at the higher one, and fusing does not use the berry up.
  EXPECT_EQ(level(9, 9), 10);
  EXPECT_EQ(level(29, 29), 32);
  who = Operator::Megami;
  EXPECT_EQ(level(10, 11), 13);
  EXPECT_EQ(level(MaxLevel, MaxLevel), MaxLevel);
}

TEST_F(FusionTest, BonusesAndRanksAddUpToTheirCaps) {
  Monster a = NewMonster(Sword, 1), b = NewMonster(Axe, 1);  // ranks 4 4 4 4 4 and 4 5 4 4 3
  // The first and fourth start just under their caps, so the small gains below bring them close
  // and the larger ones would pass them.
  a.BONUS = {9960, 100, 0, 99990, 0};
  a.AddRank = {0, 9, 0, 0, 1};
  b.AddRank = {0, 9, 0, 0, 0};
  // Each bonus gains both parents' basic ranks, as in 100 + 4 + 5 = 109. The added ranks do not
  // count towards it; they are summed apart, 9 + 9 = 18.
  EXPECT_EQ(Child(a, b).BONUS, (StatValues{9968, 109, 8, 99998, 7}));
  EXPECT_EQ(Child(a, b).AddRank, (StatValues{0, 18, 0, 0, 1}));

  who = Operator::Megami;
  items.UserItem[Item::HPCore] = items.UserItem[Item::DEFCore] = 1;
  // The operator gives 10 to each stat and the core 30 more to DEF: 8 + 10 + 30 = 48. The first
  // and fourth stop at 9999 and 99999.
  EXPECT_EQ(Child(a, b).BONUS, (StatValues{9999, 119, 48, 99999, 17}));
}

}  // namespace
}  // namespace happo
