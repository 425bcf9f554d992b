/*
 * Checks where the layout puts things and what the inspector reports about them. Positions are in
 * canvas units with the origin at the centre, y upwards, and a rectangle's x and y are its lower
 * left corner; the canvas is 900 wide and its height varies. Resize sets a new height, and the
 * rectangles read after it follow from the sizes, gaps and padding in the test.
 */
#include <gmock/gmock.h>

#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using LayoutTest = StageTest;

TEST_F(LayoutTest, AGrowingNodeAbsorbsTheCanvasHeightInsideTheSafeArea) {
  auto& screen = root->Column("", 10).SafeArea().Pad(20);
  auto& row = screen.Row("", 10);
  auto& icon = row.Stack().Size(100, 50);
  auto& text = row.Label("", theme::Body.Sized(100), "あいうえおかきく").Grow();
  auto& middle = screen.Spacer();
  // A hidden child takes neither height nor a gap; otherwise the spacer would be 510 shorter.
  screen.Stack().Height(500).Hide();
  auto& grid = screen.Grid("", 3, 10);
  for (int i = 0; i < 3; ++i) grid.Stack().Aspect(2);
  auto& last = grid.Stack().Aspect(2);

  engine.Resize({.height = 2000, .unsafe = {.top = 80}});
  // Eight full-width characters of 100 need 800 and have 900 - 40 - 100 - 10 = 750, hence two
  // lines. The top is 1000 - 80 - 20 = 900.
  EXPECT_EQ(text.CanvasRect(), (Rect{-320, 635, 750, 265}));  // wrapped to two lines
  EXPECT_EQ(icon.CanvasRect().centre(), (Vec2{-380, 767.5f}));
  // Three columns share 860 less two gaps of 10, 280 each, and an aspect of 2 makes them 140 high.
  // The fourth starts the second row.
  EXPECT_EQ(last.CanvasRect(), (Rect{-430, -980, 280, 140}));
  // From 900 down to -980 is 1880; less the row's 265, the grid's 290 and two gaps of 10 leaves
  // 1305.
  EXPECT_EQ(middle.CanvasRect().height, 1305);
  engine.Resize({.height = 1400});
  EXPECT_EQ(middle.CanvasRect().height, 785);
}

// Its rows share a short height, and on a tall one keep their shape and stand apart, the first at
// the top and the last at the foot.
TEST_F(LayoutTest, AGrowingGridsRowsStandApartOnceTheyAreAsTallAsTheyMayBe) {
  // A column is (900 - 20) / 2 = 440 wide, so a row may be 660 high. At 2400 three rows take 1980,
  // and the other 420 is split into two gaps of 210.
  auto& grid = root->Column().SafeArea().Grid("", 2, 20).Grow().RowsAtMost(1.5f);
  for (int i = 0; i < 6; ++i) grid.Stack();
  const Node& first = *grid.children().front();
  const Node& last = *grid.children().back();
  for (const auto& [height, row, gap] :
       {std::tuple{1400.f, 453.3f, 20.f}, {2040.f, 660.f, 30.f}, {2400.f, 660.f, 210.f}}) {
    engine.Resize({.height = height});
    SCOPED_TRACE(height);
    EXPECT_NEAR(first.CanvasRect().height, row, 0.1f);
    EXPECT_EQ(first.CanvasRect().top(), height / 2);
    EXPECT_NEAR(last.CanvasRect().y, -height / 2, 0.1f);
    EXPECT_NEAR(grid.children()[2]->CanvasRect().top(), first.CanvasRect().y - gap, 0.1f);
  }
}

TEST_F(LayoutTest, OverflowIsAFaultButSlidingAndScrollingAreNot) {
  auto& list = root->ScrollList("List");
  list.Stack().Height(5000);
  list.Stack("Last").Height(100);
  // Reaches from 300 to 500, past the edge at 450, but by its offset and so on purpose.
  root->Stack("Slid").Size(200).Offset({400, 0});
  root->Stack().Size(100).Stack("Spilt").Size(200);
  // The test host knows only sprites under "Icon/", and 1000 is wider than the canvas.
  root->Image("Wide", "Nowhere/1").Size(1000, 10).Float();
  EXPECT_TRUE(Find("List/Last")->faults.empty());
  EXPECT_TRUE(Find("Slid")->faults.empty());
  EXPECT_THAT(Find("Spilt")->faults, testing::ElementsAre("clipped"));
  EXPECT_THAT(Find("Wide")->faults, testing::ElementsAre("no-sprite", "off-screen"));
}

TEST_F(LayoutTest, AFlashOverACardIsNoPanelButASeeThroughBoxHoldingSomethingIs) {
  const BoxStyle flash{theme::Alarm.Faded(0.55f), theme::Alarm.Faded(0.1f), theme::Corner,
                       theme::Alarm, 5};
  auto& column = root->Column("", 10);
  auto& card = column.Stack("Card").Size(300).Box(theme::Pane);
  card.Label("", theme::Body, "カード");
  card.Stack("Flash").Float().Box(flash);
  // The same see-through style as the flash; what makes this one a panel is the label in it.
  column.Stack("Frame").Size(300).Box(flash).Label("", theme::Body, "枠");
  EXPECT_TRUE(Find("Card")->panel);
  EXPECT_FALSE(Find("Card/Flash")->panel);
  EXPECT_TRUE(Find("Frame")->panel);
}

TEST(Viewport, PutsBarsAroundTheCanvasRatherThanStretchIt) {
  const Viewport tablet = Viewport::Fit({1536, 2048});
  EXPECT_FLOAT_EQ(tablet.canvas.height, Canvas::MinHeight);
  // The middle of the top edge is at half of 1400. The canvas fills the height, and the bars stand
  // at the sides.
  EXPECT_NEAR(tablet.ToCanvas({768, 0}).y, 700, 0.01);
  const Viewport tall = Viewport::Fit({450, 1100}, {.top = 80, .bottom = 20});
  // Two units to a pixel make 2200, cut to 2000 with a bar of 100 at each end. The top inset of
  // 160 keeps 60 beyond its bar; the bottom one of 40 lies wholly within its own.
  EXPECT_EQ(tall.canvas, (Canvas{2000, {.top = 60}}));
}

}  // namespace
}  // namespace happo
