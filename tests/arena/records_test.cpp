/*
 * Checks how players travel as flat records and how opponents are picked from them. A record is
 * made from a Player, damaged in one key through RecordWith, and read back either strictly by
 * ReadOpponent or loosely by ReadRanking. The Matching tests then draw opponents from a window of
 * players.
 */
#include <gmock/gmock.h>

#include <set>

#include "arena/rules/matching.h"
#include "platform/rules/random.h"
#include "tests/arena/players.h"

namespace happo {
namespace {

using testing::ElementsAre;

// The 44 keys are 5 for the player and 13 for a monster, three times over: ID, tactics, skill
// count, five skills and five stats. An empty skill place still travels, as 999.
TEST(Records, EachValueTravelsUnderItsOwnKey) {
  const Record record = ToArenaRecord(Player("Taro", -12));
  EXPECT_EQ(record.size(), 44u);
  const Record expected{{"Rate", -12},       {"NickName", "Taro"}, {"userName", "id-Taro"},
                        {"Operatoer", 2},    {"Icon", 7},          {"m0_ID", 40},
                        {"m0_Tactics", 10},  {"m1_SkillCount", 3}, {"m1_Skill_2", 1002},
                        {"m2_Skill_4", 999}, {"m2_HP", 301},       {"m2_SPD", 305}};
  EXPECT_THAT(record, testing::IsSupersetOf(expected));
  EXPECT_EQ(ReadOpponent(record), Player("Taro", -12));
}

TEST(Records, ValuesOfTheOtherTypeAreConverted) {
  EXPECT_EQ(ReadOpponent(RecordWith("Taro", "Rate", "1000")), Player("Taro"));
  EXPECT_EQ(ReadOpponent(RecordWith("123", "NickName", 123)), Player("123"));
}

// RecordWith starts from a sound record, so a refusal can only come from the one key changed.
TEST(Records, ADamagedRecordIsNoOpponent) {
  for (const auto& [key, value] : ToArenaRecord(Player("Taro"))) {
    EXPECT_FALSE(ReadOpponent(RecordWith("Taro", key, std::nullopt))) << "without " << key;
  }
  const Record damage{{"NickName", "a,b"}, {"userName", "a,b"}, {"Rate", "high"},
                      {"Operatoer", 7},    {"Icon", 15},        {"m0_ID", 281},
                      {"m1_Tactics", 20},  {"m2_Skill_3", -1},  {"m2_SkillCount", 6},
                      {"m1_HP", 0}};
  for (const auto& [key, value] : damage) {
    EXPECT_FALSE(ReadOpponent(RecordWith("Taro", key, value))) << key;
  }
}

// A bad icon becomes 0, and C's impossible monster goes unnoticed because the ranking does not
// need it. A missing rate or userName, an overlong name or an empty record drops the entry.
TEST(Records, TheRankingSkipsWhatItCannotReadAndForgivesTheRest) {
  const Record records[] = {RecordWith("A", "Icon", 99),
                            RecordWith("B", "Rate", std::nullopt),
                            RecordWith("C", "m0_ID", 5000),
                            RecordWith("D", "NickName", std::string(500, 'D')),
                            RecordWith("E", "userName", std::nullopt),
                            {}};
  EXPECT_THAT(ReadRanking(records),
              ElementsAre(ClassRate{1000, "A", "id-A", 0}, ClassRate{1000, "C", "id-C", 7}));
}

// Place 25 skips 5, so the window begins at place 6, nineteen ahead. Places up to 20 skip nothing.
TEST(Matching, TheWindowStartsNineteenPlacesAhead) {
  EXPECT_EQ(NeighbourSkip(1), 0);
  EXPECT_EQ(NeighbourSkip(20), 0);
  EXPECT_EQ(NeighbourSkip(25), 5);
}

TEST(Matching, EveryOtherSoundPlayerCanBeDrawn) {
  const ClassMatchUserData window[] = {Player("A"), Player("Me"), Player("Last")};
  Random random(1);
  // The result is dereferenced unchecked, so the window must hold somebody other than userName.
  // The player is left out by userName, not by NickName.
  const auto drawn_for = [&](std::string_view userName) {
    std::set<std::string> names;
    for (int run = 0; run < 10; ++run) {
      const Opponents opponents = *CreateMachList(window, userName, random);
      for (const ClassMatchUserData& opponent : opponents) names.insert(opponent.NickName);
    }
    return names;
  };
  EXPECT_THAT(drawn_for("id-Me"), ElementsAre("A", "Last"));
  EXPECT_THAT(drawn_for("id-Outside"), ElementsAre("A", "Last", "Me"));
}

TEST(Matching, NobodyFightsAlone) {
  const ClassMatchUserData window[] = {Player("Me")};
  Random random;
  EXPECT_FALSE(CreateMachList(window, "id-Me", random));
  EXPECT_FALSE(CreateMachList({}, "id-Me", random));
}

}  // namespace
}  // namespace happo
