/*
 * Drives the shared screen parts on a test stage: sliding panels, swipes, typed text, the moving
 * background, sound and options. Frames and Drag stand in for the player and the clock, and the
 * results are read from nodes, labels and the recorded state of the machine. Constructing a
 * Setting has effects of its own: it corrects stored options and sets the volumes.
 */
#include "frame/back_ground.h"
#include "frame/novel.h"
#include "frame/pager.h"
#include "frame/panel.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using FurnitureTest = StageTest;

TEST_F(FurnitureTest, APanelFollowsItsCurveAndEndsOnItsTarget) {
  Panel panel{root->Stack().Hide(),
              {.outPosition = {600, 0}, .duration = 1, .animCurve = ease::Linear}};
  panel.SlideOut();
  // Thirty frames are half of the one second, so a linear curve has covered 300 of 600.
  Frames(30);
  EXPECT_TRUE(panel.node().shown());
  EXPECT_NEAR(panel.node().look().offset.x, 300, 0.01);
  Frames(30);
  EXPECT_EQ(panel.node().look().offset, (Vec2{600, 0}));
}

TEST_F(FurnitureTest, OnlyAClearlySidewaysSwipeTurnsThePage) {
  int turned = 0;
  Flick(*root, [&](int step) { turned = step; });
  // A swipe needs more than 30 units sideways and more sideways than upright movement: 31 against
  // 30 turns, while 80 against 80 does not. Moving left gives 1, the next page.
  const std::pair<Vec2, int> cases[] = {
      {{31, 0}, -1}, {{-31, 30}, 1}, {{30, 0}, 0}, {{80, -80}, 0}, {{0, 0}, 0}};
  for (const auto& [move, step] : cases) {
    turned = 0;
    Drag({}, move);
    EXPECT_EQ(turned, step) << move.x;
  }
}

TEST_F(FurnitureTest, ATextOfAnyLengthIsTypedInTheSameTimeAndNeverShowsATag) {
  Label& label = root->Label("", theme::Body);
  root->routines().Start(Novel(Cat("<color=#ff0000>あ</color>", std::string(199, 'a')), label));
  // The first character appears at once, without its tag.
  EXPECT_EQ(label.text(), "あ");
  Frames(23);
  EXPECT_LT(CountCharacters(label.text()), 200);
  // The 24th frame completes all 200 characters.
  Frames(1);
  EXPECT_EQ(CountCharacters(label.text()), 200);
}

TEST_F(FurnitureTest, TheBackgroundTurnsAtItsCorner) {
  BackGround back_ground{*root, "Icon/sky"};
  // A canvas unit at a time, six times a second: 20 to the right, then up.
  for (int step = 0; step < 176; ++step) engine.Frame(FixedStep::Length);
  // Twenty moves of 0.01 make 0.2 across, and the 21st is the first one up.
  EXPECT_NEAR(back_ground.position().x, 0.2, 1e-5);
  EXPECT_NEAR(back_ground.position().y, 0.01, 1e-5);
}

TEST_F(FurnitureTest, OptionsStartAtTheirDefaultsAndMendWhatNoSwitchCouldStore) {
  Store& store = engine.store();
  SE se{machine, root->scheduler()};
  BGM bgm{machine, "Start"};
  EXPECT_EQ(Setting(store, se, bgm).BattleSpeed, 0.5f);
  EXPECT_EQ(machine.music, "BGM_Start");
  EXPECT_EQ(machine.music_volume, 0.5f);

  store.SetFloat("BattleSpeed", 2);
  store.SetFloat("SE", 40);
  store.SetInt("ItemUseCheckFlag", 7);
  // Built again to read the bad values: the speed is lowered to 1.5 in the store too, the volume
  // is limited to 1, and the unknown flag 7 becomes 0.
  const Setting setting{store, se, bgm};
  EXPECT_EQ(store.GetFloat("BattleSpeed"), 1.5f);
  EXPECT_EQ(machine.cue_volume, 1);
  EXPECT_EQ(setting.ItemUseCheckFlag, 0);
}

}  // namespace
}  // namespace happo
