/*
 * Checks the skill rows against each other: how many share a type, category or number of uses,
 * what the descriptions must say, and how long the texts may be. The tables are static, so each
 * test just walks the ids. MonsterIDs also serve as skill ids, which ties a monster to the skill
 * of the same number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "catalogue/db.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

template <class Value>
std::map<int, int> Tally(const Table<Value>& table) {
  std::map<int, int> tally;
  // The cast lets enum columns and plain numbers share one kind of tally.
  for (Value value : table.values()) ++tally[static_cast<int>(value)];
  return tally;
}

TEST(SkillRows, KeepTheirBalance) {
  using Counts = std::map<int, int>;
  EXPECT_TRUE(std::ranges::equal(DB::SkillName.keys(), SkillIDs));
  // Each of the three tallies adds up to 332 skills, so retuning one row lowers one count and
  // raises another.
  EXPECT_EQ(Tally(DB::SkillType), (Counts{{0, 135}, {1, 21}, {2, 134}, {3, 5}, {8, 37}}));
  EXPECT_EQ(Tally(DB::SkillAutoCategory),
            (Counts{{0, 115}, {1, 38}, {2, 34}, {3, 57}, {4, 36}, {5, 14}, {6, 38}}));
  EXPECT_EQ(Tally(DB::SkillPoint), (Counts{{1, 21},
                                           {2, 23},
                                           {3, 33},
                                           {4, 5},
                                           {5, 201},
                                           {6, 1},
                                           {7, 3},
                                           {10, 7},
                                           {UnlimitedUses, 38}}));
}

TEST(SkillRows, PassivesSaySoAndAreNeverChosenOrUsedUp) {
  for (int id : MonsterIDs) {
    SCOPED_TRACE(id);
    const bool passive = DB::SkillType[id] == SkillType::Passive;
    EXPECT_EQ(DB::SkillInfo[id].starts_with("【自動発動】\n"), passive);
    EXPECT_EQ(DB::SkillPoint[id] == UnlimitedUses, passive);
    // This holds one way only: a skill of another type may have the Passive category without
    // failing here.
    EXPECT_TRUE(!passive || DB::SkillAutoCategory[id] == SkillAutoCategory::Passive);
  }
}

TEST(SkillRows, DescriptionsNameTheTargetThatThePlayerPicks) {
  for (int id : SkillIDs) {
    const std::string_view info = DB::SkillInfo[id];
    // The phrases mean one ally and one enemy. Skills of other types are free in their wording.
    if (DB::SkillType[id] == SkillType::Ally) EXPECT_NE(info.find("味方1体"), info.npos) << id;
    if (DB::SkillType[id] == SkillType::Enemy) EXPECT_NE(info.find("敵1体"), info.npos) << id;
  }
}

TEST(SkillRows, FitTheirPanelAndHaveNamesOfTheirOwn) {
  std::map<std::string_view, int> first_named;
  for (int id : SkillIDs) {
    SCOPED_TRACE(id);
    EXPECT_LE(CountCharacters(DB::SkillName[id]), 9);
    EXPECT_LE(CountCharacters(DB::SkillInfo[id]), 170);
    // Split yields one piece more than there are line breaks, so a description may hold four.
    EXPECT_LE(Split(DB::SkillInfo[id], '\n').size(), 5u);
    // emplace keeps the first holder of a name, so a repeated name yields an earlier id and fails.
    // Skill 204 is the one exception and shares the name of 21.
    EXPECT_EQ(first_named.emplace(DB::SkillName[id], id).first->second, id == 204 ? 21 : id);
  }
}

TEST(SkillRows, ShareTheirMonstersElementButForAFew) {
  std::vector<int> differing;
  for (int id : MonsterIDs) {
    if (DB::SkillElement[id] != DB::MonsterElement[id]) differing.push_back(id);
  }
  // The list is exact and in id order, so it must change when a monster or its skill gets another
  // element, even if the two now agree.
  EXPECT_EQ(differing, (std::vector{1,   6,   10,  11,  15,  17,  21,  25,  68,  80,   81,  85,
                                    87,  89,  96,  135, 137, 141, 147, 154, 155, 171,  208, 212,
                                    215, 219, 220, 226, 230, 240, 243, 266, 278, 1028, 1050}));
}

}  // namespace
}  // namespace happo
