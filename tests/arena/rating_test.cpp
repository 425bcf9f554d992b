/*
 * Checks the pure rating arithmetic with tables of cases: the band of a rating, how full its bar
 * is, and what a battle is worth.
 */
#include "arena/rules/rating.h"

#include <gtest/gtest.h>

namespace happo {
namespace {

TEST(Rating, BandsBeginAtTheirFloors) {
  const std::pair<int, int> cases[] = {{-50, 0},  {0, 0},    {1199, 0},     {1200, 1},
                                       {1399, 1}, {1400, 2}, {1599, 2},     {1600, 3},
                                       {1799, 3}, {1800, 4}, {MaxRating, 4}};
  for (auto [rating, band] : cases) EXPECT_EQ(RatingBand(rating), band) << rating;
}

// For 1190 the bar is (1190 - 1000) / 200 = 0.95. Below 1000 it stays empty, and from 1800 it
// stays full.
TEST(Rating, EveryBarSpansOneBandOfTwoHundred) {
  const std::pair<float, float> cases[] = {{-50, 0},      {994, 0},      {StartingRating, 0},
                                           {1050, 0.25f}, {1190, 0.95f}, {1200, 0},
                                           {1700, 0.5f},  {1800, 1},     {MaxRating, 1}};
  for (auto [rating, fill] : cases) EXPECT_EQ(BandFill(rating), fill) << rating;
}

TEST(Rating, AnUpsetIsWorthMoreAndHalvesGoToEven) {
  struct Case {
    int enemy, win, loss;
  };
  // A win is 10 plus a twentieth of the enemy's lead: 1010 gives 10.5, so 10, and 1030 gives 11.5,
  // so 12. The 800 win would be 0 and is held at 1, as the 1300 loss is at -1.
  const Case cases[] = {{1000, 10, -10}, {1010, 10, -10}, {1030, 12, -8},
                        {1100, 15, -5},  {1300, 25, -1},  {800, 1, -20}};
  for (auto [enemy, win, loss] : cases) {
    EXPECT_EQ(RateMath(1000, enemy, ArenaOutcome::Win), win) << enemy;
    EXPECT_EQ(RateMath(1000, enemy, ArenaOutcome::Loss), loss) << enemy;
    EXPECT_EQ(RateMath(1000, enemy, ArenaOutcome::Draw), 0) << enemy;
  }
}

}  // namespace
}  // namespace happo
