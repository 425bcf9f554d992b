/*
 * Looks up pictures in a small index where an entry can name the next larger bake of the same
 * picture, and checks which page each drawn size is taken from.
 */
#include "hosts/common/sprite_index.h"

#include <gtest/gtest.h>

namespace happo {
namespace {

// A picture baked at three sizes, and one baked at one.
const SpriteIndex Index(
    "Small/7 a.png 0 0 64 64 Middle/7\n"
    "Middle/7 b.png 0 0 144 144 Large/7\n"
    "Large/7 Large-7.png 0 0 300 300\n"
    "Icon/gear a.png 64 0 96 96\n");

TEST(SpriteIndexTest, APictureIsDrawnFromTheSmallestBakeThatCoversItsSize) {
  struct Case {
    std::string_view sprite;
    int width, height;
    std::string_view page;
  };
  // At 65 by 30 the width alone outgrows the 64 of Small/7, so the search moves on to the 144 of
  // Middle/7. It only moves upward, so Large/7 stays itself at 10 by 10, and the last bake serves
  // when none is large enough, as at 900.
  for (const Case& c :
       {Case{"Small/7", 40, 40, "a.png"}, Case{"Small/7", 64, 64, "a.png"},
        Case{"Small/7", 65, 30, "b.png"}, Case{"Small/7", 200, 200, "Large-7.png"},
        Case{"Middle/7", 900, 900, "Large-7.png"}, Case{"Large/7", 10, 10, "Large-7.png"},
        Case{"Icon/gear", 400, 400, "a.png"}}) {
    const SpriteIndex::Place* place = Index.Covering(c.sprite, c.width, c.height);
    ASSERT_NE(place, nullptr) << c.sprite;
    EXPECT_EQ(place->page, c.page) << c.sprite << " at " << c.width << "x" << c.height;
  }
  EXPECT_EQ(Index.Covering("Nothing/1", 10, 10), nullptr);
  EXPECT_EQ(Index.Largest("Small/7")->width, 300);
}

}  // namespace
}  // namespace happo
