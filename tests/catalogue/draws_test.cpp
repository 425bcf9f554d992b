/*
 * Checks the weighted draws of the catalogue, with seeded numbers over many draws and with fixed
 * fractions at the boundaries. Each DB holds its own weights, which a test may change without
 * touching the static rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "catalogue/db.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

int Total(const WeightTable& table) {
  int total = 0;
  for (int key : table.keys()) total += table[key];
  return total;
}

TEST(Draws, FollowTheWeights) {
  const DB db;
  const std::pair<const WeightTable*, int> tables[] = {
      {&db.MonsterRare, 1166}, {&db.DNARare, 2231},  {&db.ItemRare, 180},
      {&db.EXTRAItemRare, 5},  {&db.RoomRare, 1522}, {&db.NoteRare, 62}};
  constexpr int Draws = 50'000;
  Random random(1);
  for (const auto& [table, total] : tables) {
    // The total divides the expected count below, so a wrong one ends the test here.
    ASSERT_EQ(Total(*table), total);
    std::map<int, int> drawn;
    for (int i = 0; i < Draws; ++i) ++drawn[table->Draw(random)];
    for (int key : table->keys()) {
      const double expected = static_cast<double>(Draws) * (*table)[key] / total;
      // The tolerance is about five standard deviations. A weight of 50 in 180 expects 13889
      // draws, give or take 589, and a weight of 0 must never be drawn.
      EXPECT_NEAR(drawn[key], expected, 5 * std::sqrt(expected))
          << "key " << key << " of total " << total;
    }
  }
}

TEST(Draws, ABoundaryBelongsToTheNextKeyAndTheVeryEndToKeyZero) {
  DB db;
  db.SkillLoteNull[7] = 1;
  db.SkillLoteNull[1050] = 1;
  EXPECT_EQ(db.SkillLoteNull.Pick(0), 7);
  EXPECT_EQ(db.SkillLoteNull.Pick(0.49f), 7);
  // Two weights of 1 make a total of 2, so 0.5 falls exactly where the first key ends.
  EXPECT_EQ(db.SkillLoteNull.Pick(0.5f), 1050);
  EXPECT_EQ(db.SkillLoteNull.Pick(1), 0);
  EXPECT_EQ(db.RoomRare.Pick(0.5f), Code(RoomKind::Fusion));
}

TEST(Draws, WithoutWeightsGiveKeyZeroAndStillTakeOneNumber) {
  const DB db;
  Random random(3), twin(3);
  EXPECT_EQ(db.FormulationMonsterLottery(random), 0);
  // The twin has the same seed and skips one number by hand. Equal values afterwards prove that
  // the empty table used up exactly one.
  twin.Value();
  EXPECT_EQ(random.Value(), twin.Value());
}

TEST(Draws, ARefillRestoresOnlyItsOwnTable) {
  DB db;
  db.ItemRare[Item::Potion] = 0;
  db.MonsterRare[2] = 0;
  db.Dic_ItemRare();
  EXPECT_EQ(db.ItemRare[Item::Potion], 50);
  EXPECT_EQ(db.MonsterRare[2], 0);
  // The static row keeps its weight while this DB's own copy is 0.
  EXPECT_EQ(DB::MonsterRarity[2], 5);
}

TEST(Extremes, TiesGoToTheFirst) {
  // The result is a position, not a value: the 9 at position 1 wins over the one at 2.
  EXPECT_EQ(DB::GetMax(std::array{5, 9, 9}), 1);
  EXPECT_EQ(DB::GetMin(std::array{3, 3, 7}), 0);
}

}  // namespace
}  // namespace happo
