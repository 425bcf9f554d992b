#include "battle/rules/fought_rounds.h"

#include <gtest/gtest.h>

namespace happo {
namespace {

TEST(FoughtRounds, ReadBackAsTheyWereWritten) {
  const FoughtRound by_hand{.commands = {{{12, 1, 4}, {NormalAttack, NoSlot, 3}, {1003, 4, 0}}}};
  const FoughtRound by_tactics{.by_tactics = true};
  const std::string text = WithRound(WithRoundEnded(WithRound("", by_hand)), by_tactics);
  EXPECT_EQ(text, "H:12,1,4,999,999,3,1003,4,0;T:999,999,0,999,999,0,999,999,0");
  const auto under_way = ReadRounds(text), ended = ReadRounds(WithRoundEnded(text));
  ASSERT_TRUE(under_way && ended);
  EXPECT_EQ(under_way->rounds, (std::vector{by_hand, by_tactics}));
  EXPECT_EQ(ended->rounds, under_way->rounds);
  EXPECT_TRUE(under_way->last_under_way);
  EXPECT_FALSE(ended->last_under_way);
  EXPECT_TRUE(ReadRounds("")->rounds.empty());
}

// A text that a save could hold but no battle wrote is nothing to fight again.
TEST(FoughtRounds, RefuseWhatNoBattleFought) {
  const std::string_view unreadable[] = {
      "H:1,1,1,1,1,1,1,1",      // a command short
      "X:1,1,1,1,1,1,1,1,1",    // neither by hand nor by tactics
      "H:1,1,6,1,1,1,1,1,1",    // no seventh battler
      "H:1,5,1,1,1,1,1,1,1",    // no sixth skill slot
      "H:500,1,1,1,1,1,1,1,1",  // no such skill
      "H:1,1,1,1,1,1,1,1,1;;",  // an empty round
      "H:1,1,1,1,1,1,1,1,1,,",  // a field too many
  };
  for (std::string_view text : unreadable) EXPECT_FALSE(ReadRounds(text)) << text;

  std::string longest;
  for (int round = 0; round < RoundLimit; ++round) longest = WithRoundEnded(WithRound(longest, {}));
  EXPECT_TRUE(ReadRounds(longest));
  EXPECT_FALSE(ReadRounds(WithRound(longest, {}))) << "past the round limit";
}

}  // namespace
}  // namespace happo
