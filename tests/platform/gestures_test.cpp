/*
 * Checks what a finger on the stage sets off: taps, swipes, scrolling and typing. The buttons add
 * their names to one string, so a test reads from it which of them fired and in what order.
 * Pointer events are posted to the engine and take effect in the frames run after them.
 */
#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

class GesturesTest : public StageTest {
 protected:
  Button& AddButton(Node& parent, std::string name) {
    // The name is captured by copy, as the callback outlives this call.
    return parent.Button(name, name, theme::Secondary, [=, this] { tapped += name; });
  }

  std::string tapped;
};

TEST_F(GesturesTest, ADragScrollsAndIsNotATap) {
  auto& list = root->ScrollList("List");
  for (int i = 0; i < 40; ++i) AddButton(list, Cat(i)).Height(100);
  Drag({0, -50}, {0, 250});
  Frames(120);
  EXPECT_EQ(tapped, "");
  EXPECT_GT(Find("List/0")->rect.y, 1000);  // it coasted on

  // A button scrolled out of sight still counts as tappable, since scrolling can bring it back.
  EXPECT_TRUE(Find("List/0")->tappable);
  Tap("List/0");
  Tap("List/39");
  // Reads as "0" and then "39".
  EXPECT_EQ(tapped, "039");
}

TEST_F(GesturesTest, ACoverKeepsTapsAndSwipesFromWhatIsBehind) {
  int swipes = 0;
  AddButton(root->Stack().OnSwipe([&](Vec2, Vec2) { ++swipes; }), "A").Size(200);
  auto& cover = root->Stack("Cover").Block();
  Drag({}, {});
  Drag({}, {200, 0});
  EXPECT_EQ(ReachFor(engine.stage(), "A").error, "A is covered by Cover");
  EXPECT_FALSE(Find("A")->tappable);

  cover.Hide();
  // The swipe starts on the button but counts only as a swipe.
  Drag({}, {200, 0});
  EXPECT_EQ(swipes, 1);
  EXPECT_EQ(tapped, "");
}

TEST_F(GesturesTest, AButtonThatGoesAwayUnderTheFingerDoesNotFire) {
  const std::function<void(Node&)> changes[] = {
      [](Node& node) { node.Hide(); },
      [](Node& node) { node.Enable(false); },
      [](Node& node) { node.Remove(); },
  };
  for (const auto& change : changes) {
    Node& button = AddButton(*root, "A");
    engine.Post(PointerDown{});
    // The press needs its own frame, so that the button is held when it changes.
    Frames(1);
    change(button);
    Frames(1);
    engine.Post(PointerUp{});
    Frames(1);
  }
  EXPECT_EQ(tapped, "");
}

TEST_F(GesturesTest, ASilentTapCallsBackWithoutTheSound) {
  engine.OnAnyTap([this] { tapped += "!"; });
  auto& row = root->Row();
  AddButton(row, "A");
  AddButton(row, "B").Silent();
  Tap("A");
  Tap("B");
  // The hook for any tap runs before the button's own callback.
  EXPECT_EQ(tapped, "!AB");
}

TEST_F(GesturesTest, ATapMayRemoveItsOwnWidget) {
  root->Button("A", "", theme::Secondary, [this, word = std::string(40, 'x')] {
    // Clearing the root destroys the button whose callback is running, so the engine must keep the
    // callback alive until it returns. Forty characters are too long to be stored inside the
    // string object, which makes a read after its release likelier to show.
    root->Clear();
    tapped = word;
  });
  Tap("A");
  EXPECT_EQ(tapped.size(), 40u);
  EXPECT_FALSE(Find("A"));
}

TEST_F(GesturesTest, AFieldMasksItsPasswordAndTakesTheKeyboardAwayWithIt) {
  auto& field = root->TextField("Field", "", TextKind::Password).Limit(3);
  Tap("Field");
  engine.Post(TextEdited{"aあ\nbc"});
  Frames(1);
  // The line break is dropped without using up the limit, which counts characters and not bytes:
  // a, あ and b fit, c does not.
  EXPECT_EQ(field.text(), "aあb");
  EXPECT_EQ(machine.keyboard_text, "aあb");
  EXPECT_EQ(Find("Field")->text, "●●●");
  EXPECT_TRUE(machine.keyboard_open);
  field.Hide();
  Frames(1);
  EXPECT_FALSE(machine.keyboard_open);
}

}  // namespace
}  // namespace happo
