/*
 * Checks which effects, amounts and type the crystal of two parents gets, against the odds and
 * spans that the preview lists. Preview and Effects turn both sides into plain lists, and Made
 * fixes where the draws fall, so a test can put a draw just inside or just outside a chance. Order
 * matters in these lists: it decides which element gives the type and which effect is lost when
 * there are too many.
 */
#include "monsters/rules/alchemy.h"

#include <gmock/gmock.h>

#include "tests/monsters/parents.h"
#include "tests/platform/scripted_dice.h"

namespace happo {
namespace {

using enum SupportSkill;
using testing::Contains;
using testing::ElementsAre;

// All have two skill slots.
constexpr int EarthHuman = 0, FireHuman = 1, DarkHuman = 3, WaterHuman = 6, FireBeast = 75;

// Indexes of DNA pieces. 0 is a real piece, so an empty place cannot be marked with 0.
constexpr int HP12 = 0, ATK12 = 5, ATK60 = 9, DEF48 = 13, DEF60 = 14, All30 = 54;

Parents Plain(int a, int b) { return {NewMonster(a, 1), NewMonster(b, 1)}; }

// Both are of one kind and only the first carries DNA, so a change in the result comes from the
// DNA alone.
Parents Carrying(const std::vector<int>& dna) {
  return {WithDNA(EarthHuman, dna), NewMonster(EarthHuman, 1)};
}

std::vector<std::string> Preview(const Parents& parents) {
  std::vector<std::string> rows;
  for (const Prospect& prospect : AlchemyProspects(parents)) rows.push_back(ProspectText(prospect));
  return rows;
}

std::vector<SupportSkill> Effects(const Crystal& crystal) {
  return {crystal.SKILL.begin(), crystal.SKILL.begin() + crystal.SkillCount};
}

// At 0 every chance above none passes; at 99 a chance of 90 fails and one of 100 still passes.
Crystal Made(const Parents& parents, int dice) {
  LoadedDice random{dice};
  return MakeCrystal(parents, random);
}

TEST(Alchemy, AChanceOfFiftyPassesOnDrawsUpToFifty) {
  const Parents parents = Plain(FireHuman, FireBeast);
  EXPECT_THAT(Preview(parents), ElementsAre("属性強化【炎】  100 %", "種族強化【人型】  50 %",
                                            "種族強化【獣】  50 %"));
  EXPECT_THAT(Effects(Made(parents, 50)), ElementsAre(FireBonus, HumanoidBonus, BeastBonus));
  EXPECT_THAT(Effects(Made(parents, 51)), ElementsAre(FireBonus));
}

TEST(Alchemy, AChanceOfNoneTakesItsDrawAndFailsEvenOnTheLowest) {
  // With no script each draw is 0, which would pass a bare "draw <= chance" even for a chance of
  // 0.
  ScriptedDice dice;
  EXPECT_THAT(Effects(MakeCrystal(Plain(FireHuman, FireHuman), dice)),
              ElementsAre(FireBonus, HumanoidBonus));
  // Counts a draw for each element and family, though only fire and humanoid had a chance here.
  EXPECT_EQ(dice.draws(), 1 + ElementCount + FamilyCount + 2);
}

TEST(Alchemy, TheLastElementBonusGivesTheType) {
  EXPECT_EQ(Made(Plain(DarkHuman, EarthHuman), 0).Type, Element::Dark);
  // Each parent's element has a chance of 50, so 99 fails both and leaves no bonus to give a type.
  EXPECT_EQ(Made(Plain(DarkHuman, EarthHuman), 99).Type, Element::None);
}

TEST(Alchemy, AmountsSpanExactlyWhatThePreviewPromises) {
  const Parents strong{WithDNA(EarthHuman, {ATK60, All30}), WithDNA(EarthHuman, {ATK60})};
  EXPECT_EQ(Preview(strong)[0], "STATUS 上昇【ATK】   MIN 5    MAX 29   100%");
  EXPECT_EQ(Made(strong, 0).Amount[0], 5);
  // There are 25 amounts from 5 to 29, and 0.995 x 25 = 24.875 lands on the one 24 above the
  // lowest.
  EXPECT_EQ(Made(strong, 99).Amount[0], 29);

  EXPECT_EQ(Preview(Carrying({ATK12}))[0], "STATUS 上昇【ATK】   MIN 0    MAX 1   100%");
  // An amount that can only be 0 does not remove the effect: it is still listed, and still made.
  EXPECT_EQ(Preview(Carrying({HP12}))[0], "回復   MIN 0    MAX 0   100%");
  EXPECT_EQ(Made(Carrying({HP12}), 99).Amount[0], 0);
}

TEST(Alchemy, TradeOffsThatLowerEveryStatGiveTheSharedElementsWeakness) {
  const std::vector<int> one_of_each{25, 30, 35, 40, 45};  // every total comes to -12
  Parents parents{WithDNA(WaterHuman, one_of_each), WithDNA(WaterHuman, one_of_each)};
  const Crystal crystal = Made(parents, 0);
  EXPECT_THAT(Effects(crystal), ElementsAre(LowerATK, LowerDEF, LowerPOW, LowerSPD, Damage,
                                            WaterWeakness, WaterBonus, HumanoidBonus));
  // The lowest draw gives the lowest number, which for a lowered stat is the strongest cut.
  EXPECT_EQ(EffectText(crystal.SKILL[0], crystal.Amount[0]), "STATUS 減少【ATK】  -4  %");
  EXPECT_THAT(Preview(parents), testing::IsSupersetOf({
                                    "STATUS 減少【ATK】   MIN -4    MAX -1   100%",
                                    "ダメージ   MIN 1    MAX 8   100%",
                                    "弱点付与【水】 100%",
                                }));

  // With two elements there is no shared one, so even the lowest draw gives no weakness.
  parents[1].ID = FireHuman;
  EXPECT_THAT(Effects(Made(parents, 0)), testing::Not(Contains(WaterWeakness)));
}

TEST(Alchemy, CoverGrowsLikelierWithDEF) {
  const auto chance = [](const std::vector<int>& dna) {
    const auto prospects = AlchemyProspects(Carrying(dna));
    const auto cover = std::ranges::find(prospects, Cover, &Prospect::effect);
    // The preview leaves out an effect that has no chance, so a missing entry counts as 0.
    return cover == prospects.end() ? 0 : cover->chance;
  };
  // The four DEF totals are 288, 300, 840 and 900: nothing below 300, and certainty at 900.
  EXPECT_EQ(chance({DEF60, DEF60, DEF60, DEF60, DEF48}), 0);
  EXPECT_EQ(chance(std::vector(5, DEF60)), 40);
  EXPECT_EQ(chance(std::vector(14, DEF60)), 90);
  EXPECT_EQ(chance(std::vector(15, DEF60)), 100);
}

TEST(Alchemy, SkillSlotsOfferMoreUsesAndATwelfthEffectIsDropped) {
  const int few = KindWithSkillSlots(1);
  // A different element and family give two bonuses of each sort instead of one, which the list
  // needs to reach twelve.
  const int many = KindWhere([=](int kind) {
    return DB::MonsterSkillSlot[kind] == 3 && DB::MonsterElement[kind] != DB::MonsterElement[few] &&
           DB::MonsterFamily[kind] != DB::MonsterFamily[few];
  });
  const Parents parents{WithDNA(few, std::vector(10, All30)), NewMonster(many, 1)};
  const auto prospects = AlchemyProspects(parents);
  ASSERT_EQ(prospects.size(), 12u);
  EXPECT_EQ(prospects[10], (Prospect{FirstSkillUses, 20}));
  EXPECT_EQ(prospects[11], (Prospect{OtherSkillUses, 20}));
  EXPECT_EQ(Effects(Made(parents, 0)).back(), FirstSkillUses);
}

}  // namespace
}  // namespace happo
