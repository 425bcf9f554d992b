/*
 * Compares the static tables of DB with expectations written out by hand: which keys are present,
 * how percentages add up, whether names agree between tables and how long the dialogues are. The
 * checks on item names and on text widths walk keys() or values(), so a new entry in those tables
 * is covered without a change here. The key runs and dialogue lengths have to be changed together
 * with the tables.
 */
#include <gtest/gtest.h>

#include "catalogue/db.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

TEST(Table, HoldsItsRunsOfKeysAndNothingBetween) {
  // Starting at -2 also asks for negative ids, which must be absent, and the loop crosses gaps
  // such as 7 and 8 in MassageLine.
  for (int id = -2; id < 1100; ++id) {
    EXPECT_EQ(DB::SkillName.contains(id), IsSkillID(id)) << id;
    EXPECT_EQ(DB::MonsterName.contains(id), IsMonsterID(id)) << id;
    EXPECT_EQ(DB::MassageLine.contains(id), id >= 0 && id < 60 && id != 7 && id != 8) << id;
    EXPECT_EQ(DB::GoddesMassageLine.contains(id),
              (id >= 0 && id < 8) || id == 50 || (id >= 100 && id <= 108))
        << id;
  }
  EXPECT_EQ(DB::SkillName[1013], "覇王の証明");
  EXPECT_EQ(DB::SkillName[NormalAttack], "通常攻撃");
}

// The lookup ends the process, so gtest runs it in a child process and the other tests go on.
TEST(TableDeathTest, StopsAtAMissingKey) { EXPECT_DEATH(DB::SkillPoint[500], ""); }

TEST(DNA, PercentagesAddBothEffects) {
  const std::pair<int, std::array<int, StatCount>> cases[] = {
      {7, {0, 36, 0, 0, 0}},      {25, {20, -8, -8, -8, -8}},     {49, {-24, -24, -24, -24, 116}},
      {54, {30, 30, 30, 30, 30}}, {EmptyMarker, {0, 0, 0, 0, 0}},
  };
  for (const auto& [dna, percents] : cases) {
    for (Stat stat : Stats)
      EXPECT_EQ(DB::DNAPercent(dna, stat), percents[Code(stat)]) << DB::DNAName[dna];
  }
}

TEST(Items, HaveOneNameOnTheTileAndInThePanel) {
  for (int item : DB::ItemName.keys()) {
    std::string name(DB::ItemName[item]);
    // The tile's name may hold line breaks that the panel's name does not have.
    std::erase(name, '\n');
    EXPECT_EQ(name, DB::ItemInfoName[item]);
  }
}

TEST(Items, AreCalledByTheirNamesWhenTheyRunOut) {
  const std::pair<Message, Item> refusals[] = {
      {Message::NoMeat, Item::Meat},
      {Message::NoPotion, Item::Potion},
      {Message::NoLevelSeed, Item::LevelSeed},
  };
  for (const auto& [message, item] : refusals) {
    EXPECT_TRUE(DB::MassageLine[message].starts_with(DB::ItemInfoName[item])) << Code(message);
  }
}

// Screen actions are tied to line numbers, so an added or lost line would move them.
TEST(Dialogues, KeepTheirLengths) {
  std::vector<int> lengths;
  for (const TextTable& step : DB::Tutorial_Line) lengths.push_back(step.size());
  // One number per tutorial step, in order; the last step has no lines.
  EXPECT_EQ(lengths, (std::vector{17, 6, 2, 5, 9, 11, 10, 8, 8, 14, 4, 9, 8, 0}));
  EXPECT_EQ(DB::Tutorial2_Line_1.size(), 17);
  EXPECT_EQ(DB::AutoSetting_Tutorial_01.size(), 23);
  EXPECT_EQ(DB::AutoSetting_Tutorial_02.size(), 14);
}

TEST(Story, FitsItsPanels) {
  const auto expect_fit = [](const TextTable& table, std::size_t lines, int characters_a_line) {
    for (std::string_view text : table.values()) {
      EXPECT_LE(Split(text, '\n').size(), lines) << text;
      // Width is counted in characters, because a Japanese character takes several bytes in UTF-8
      // and size() would overstate it.
      for (std::string_view line : Split(text, '\n'))
        EXPECT_LE(CountCharacters(line), characters_a_line) << line;
    }
  };
  for (const TextTable& step : DB::Tutorial_Line) expect_fit(step, 2, 28);
  expect_fit(DB::Tutorial2_Line_1, 2, 28);
  expect_fit(DB::GoddesMassageLine, 2, 28);
  expect_fit(DB::AutoSetting_Tutorial_01, 1, 43);
  expect_fit(DB::AutoSetting_Tutorial_02, 1, 43);
  expect_fit(DB::AutoSetting_Info, 3, 73);
  expect_fit(DB::SurveyContents, 19, 26);
  expect_fit(DB::NoteContent, 1, 75);
}

}  // namespace
}  // namespace happo
