/*
 * Runs the driver's monkey, which taps buttons, in small scenes built on the spot. Enter registers
 * a scene under the name Cage, loads it and runs one frame, so that the buttons exist before Play
 * begins. Most cases expect Play to throw because the taps never lead to another scene; the last
 * one counts taps that come in quick succession.
 */
#include <gmock/gmock.h>

#include "hosts/drive/driver.h"
#include "platform/widgets.h"

namespace happo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Lets the monkey loose in a scene made for the test.
class MonkeyTest : public testing::Test {
 protected:
  void Enter(std::function<void(Node& screen)> furnish) {
    // furnish is captured by value, so the stored builder does not depend on Enter's parameter.
    driver.engine().AddScene("Cage", [furnish](Node& root) {
      furnish(root.Column());
      return std::make_unique<Scene>();
    });
    driver.engine().LoadScene("Cage");
    driver.Frame();
  }

  static Node& AddButton(Node& parent, std::string name, std::function<void()> on_tap) {
    return parent.Button(std::move(name), "", theme::Primary, std::move(on_tap));
  }

  void ExpectADeadEnd() {
    EXPECT_THAT([this] { driver.monkey().Play(6000); },
                ThrowsMessage<CommandError>(HasSubstr("no way out of Cage")));
  }

  Driver driver{{}};
};

TEST_F(MonkeyTest, AScreenThatNeverTakesATapIsADeadEnd) {
  Enter([](Node&) {});
  ExpectADeadEnd();
}

TEST_F(MonkeyTest, SoIsOneWhoseMenusOpenAndCloseButLeadNowhere) {
  Enter([](Node& screen) {
    Node& menu = AddButton(screen, "Item", [] {});
    // Taps do change the screen here, but showing and hiding a button is no way out.
    AddButton(screen, "Menu", [&menu] { menu.Show(!menu.shown()); });
  });
  ExpectADeadEnd();
}

TEST_F(MonkeyTest, SoIsARoomThatOnlyGivingUpWouldLeave) {
  Enter([this](Node& screen) {
    AddButton(screen.Column("GiveUpCheck"), "Yes", [this] {
      if (driver.monkey().is_lost()) driver.engine().LoadScene("Awake");
    });
    AddButton(screen, "Nothing", [] {});
  });
  ExpectADeadEnd();
}

TEST_F(MonkeyTest, TapsTwiceBeforeAButtonHasHadTimeToGo) {
  int sales = 0, double_sales = 0;
  Enter([&](Node& screen) {
    AddButton(screen, "Buy", [&] {
      // A first tap makes sales 1 and adds nothing; a second one before the routine resets it
      // makes sales 2 and adds 1.
      double_sales += ++sales > 1;
      screen.routines().After(0, [&] { sales = 0; });
    });
  });
  driver.monkey().Play(200);
  EXPECT_GT(double_sales, 0);
}

}  // namespace
}  // namespace happo
