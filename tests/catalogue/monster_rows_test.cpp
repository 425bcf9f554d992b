// The balance of the bestiary: a row may be retuned only if these counts still hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "catalogue/db.h"

namespace happo {
namespace {

using testing::ElementsAre;
using Kinds = std::span<const int>;
template <int Columns>
using Counts = std::array<std::array<int, Columns>, 5>;

// Both spans rely on the order of MonsterIDs, with the catalogue first and the fusion-only kinds
// last.
constexpr Kinds Catalogue = Kinds(MonsterIDs).first(CatalogueMonsterCount);
constexpr Kinds FusionOnly = Kinds(MonsterIDs).last(FusionOnlyCount);

// Rows are elements and columns are families. The checked access throws on a code outside the
// five, where plain indexing would write past the array.
Counts<5> FamiliesByElement(Kinds kinds) {
  Counts<5> counts{};
  for (int id : kinds) ++counts.at(Code(DB::MonsterElement[id])).at(Code(DB::MonsterFamily[id]));
  return counts;
}

// Rank 1 goes to column 0 and rank 8 to column 7. Each kind is counted once per stat, so every row
// adds up to the number of kinds.
Counts<8> RanksByStat(Kinds kinds) {
  Counts<8> counts{};
  for (int stat = 0; stat < StatCount; ++stat) {
    for (int id : kinds) ++counts[stat].at(DB::MonsterStatusRank[stat][id] - 1);
  }
  return counts;
}

template <class Group>
Counts<5> WeightsBy(const Table<Group>& group) {
  Counts<5> counts{};
  // Only catalogue kinds have a rarity, so the fusion-only ones cannot be looked up here. Weight 1
  // goes to column 0 and weight 5 to column 4.
  for (int id : Catalogue) ++counts.at(Code(group[id])).at(DB::MonsterRarity[id] - 1);
  return counts;
}

std::vector<int> KindsWith(const Table<int>& table, int value) {
  std::vector<int> kinds;
  for (int id : table.keys()) {
    if (table[id] == value) kinds.push_back(id);
  }
  // The ids keep the order of the table's keys, and the ElementsAre checks below depend on it.
  return kinds;
}

TEST(MonsterRows, CoverEveryKindAndWeighOnlyTheCatalogue) {
  // The comparison includes the order, so a row in the wrong place fails as well as a missing one.
  EXPECT_TRUE(std::ranges::equal(DB::MonsterName.keys(), MonsterIDs));
  EXPECT_TRUE(std::ranges::equal(DB::MonsterRarity.keys(), Catalogue));
}

// clang-format off
TEST(MonsterRows, SpreadOverElementsAndFamilies) {
  // The 25 counts add up to 281 kinds, 73 of them in the first row. Moving a monster to another
  // family shifts two counts.
  EXPECT_EQ(FamiliesByElement(Catalogue), (Counts<5>{{
      {18, 0, 20, 23, 12}, {5, 3, 4, 10, 11}, {9, 1, 7, 21, 8}, {18, 1, 10, 11, 6}, {9, 33, 19, 16, 6}}}));
  EXPECT_EQ(FamiliesByElement(FusionOnly), (Counts<5>{{
      {5, 0, 1, 3, 2}, {1, 0, 2, 0, 2}, {3, 0, 2, 1, 1}, {4, 1, 7, 4, 1}, {5, 2, 1, 2, 0}}}));
}

TEST(MonsterRows, SpreadOverRanks) {
  // Each row adds up to the same 281, for instance 10 + 50 + 47 + 72 + 38 + 31 + 20 + 13.
  EXPECT_EQ(RanksByStat(Catalogue), (Counts<8>{{
      {10, 50, 47, 72, 38, 31, 20, 13},
      { 7, 34, 32, 56, 41, 56, 30, 25},
      {11, 52, 53, 58, 34, 38, 22, 13},
      {34, 93, 47, 46, 16, 16, 19, 10},
      {38, 48, 59, 62, 28, 17, 20,  9}}}));
  EXPECT_EQ(RanksByStat(FusionOnly), (Counts<8>{{
      {1,  9,  3, 15, 4, 4,  6,  8},
      {6, 11,  7,  4, 4, 5,  2, 11},
      {4, 14,  9,  4, 4, 4,  4,  7},
      {7,  3,  7,  8, 4, 5, 10,  6},
      {8,  6, 10,  7, 5, 3,  7,  4}}}));
}

TEST(MonsterRows, SpreadOverWeights) {
  // The columns hold 9, 18, 37, 75 and 142 kinds of weights 1 to 5. Times their weights they make
  // 1166, the MonsterRare total in the draws test, so a new weight has to be entered there too.
  EXPECT_EQ(WeightsBy(DB::MonsterElement), (Counts<5>{{
      {2, 2, 9, 18, 42}, {1, 3, 4, 13, 12}, {1, 2, 5, 11, 27}, {1, 3, 10, 18, 14}, {4, 8, 9, 15, 47}}}));
  EXPECT_EQ(WeightsBy(DB::MonsterFamily), (Counts<5>{{
      {3, 2, 13, 23, 18}, {0, 4, 4, 10, 20}, {2, 1, 10, 11, 36}, {1, 5, 4, 16, 55}, {3, 6, 6, 15, 13}}}));
  // The nine ids are the first column of the tables above, 2 + 1 + 1 + 1 + 4, so a change of
  // weight 1 has to be made in both.
  EXPECT_THAT(KindsWith(DB::MonsterRarity, 1), ElementsAre(26, 55, 56, 117, 123, 124, 219, 226, 234));
  EXPECT_THAT(KindsWith(DB::MonsterRarity, 2), ElementsAre(
      27, 33, 34, 40, 50, 51, 77, 113, 114, 116, 173, 204, 222, 223, 235, 236, 237, 241));
}
// clang-format on

TEST(MonsterRows, PayForSkillSlotsWithRanks) {
  EXPECT_THAT(KindsWith(DB::MonsterSkillSlot, 0),
              ElementsAre(26, 152, 219, 226, 1013, 1015, 1028, 1029, 1030, 1031, 1039));
  EXPECT_THAT(KindsWith(DB::MonsterSkillSlot, 1),
              ElementsAre(50, 55, 56, 113, 114, 204, 234, 235, 236, 237, 1003, 1006, 1007, 1009,
                          1011, 1025, 1042, 1047, 1048, 1049));
  EXPECT_THAT(KindsWith(DB::MonsterSkillSlot, 3),
              ElementsAre(38, 39, 49, 134, 135, 136, 147, 183, 202, 224, 225, 233, 239, 240, 241,
                          248, 250, 261, 276, 1012, 1016, 1020, 1027, 1034, 1041, 1050));

  std::map<int, int> over_budget;
  for (int id : MonsterIDs) {
    // A skill slot costs 5 of a budget of 30, and the ranks of the five stats take the rest. Two
    // slots leave 20, an average rank of 4.
    int excess = 5 * DB::MonsterSkillSlot[id] - 30;
    for (const Table<int>& ranks : DB::MonsterStatusRank) excess += ranks[id];
    if (excess != 0) over_budget[id] = excess;
  }
  // Kinds that miss the budget are listed with their excess. 1031 has no slot and is 10 over,
  // which takes rank 8 in all five stats.
  EXPECT_EQ(over_budget,
            (std::map<int, int>{
                {46, -1}, {73, 1}, {74, 1}, {267, -1}, {268, -1}, {1015, -1}, {1031, 10}}));
}

TEST(MonsterRows, HaveShortNamesOfTheirOwn) {
  std::map<std::string_view, int> first_holder;
  for (int id : MonsterIDs) {
    const std::string_view name = DB::MonsterName[id];
    // Counts the bytes that do not continue a UTF-8 character, so a name of two kana has 2
    // characters, not 6.
    const auto characters =
        std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; });
    EXPECT_TRUE(characters >= 2 && characters <= 10) << name;
    // The fused ヘム keeps its parent's name.
    EXPECT_EQ(first_holder.try_emplace(name, id).first->second, id == 1014 ? 128 : id) << name;
  }
}

}  // namespace
}  // namespace happo
