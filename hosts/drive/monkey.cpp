// Plays at random, to find crashes and screens with no way out.
#include <span>
#include <vector>

#include "hosts/drive/commands.h"
#include "platform/inspector.h"
#include "platform/strings.h"

namespace happo::commands {
namespace {

// A screen is a trap if nothing can be tapped for this long, or if this many steps in a row leave
// the same choices.
constexpr int LongestWaitSeconds = 600;
constexpr int MostFutileSteps = 5000;

constexpr double Pauses[] = {0.1, 0.25, 0.5, 1, 2};
constexpr std::string_view Texts[] = {
    "", "さる", "a,b", "monkey@example.com", "<color=#ff0000>赤", "とてもとてもながいなまえ🐒"};

int Below(Driver& driver, std::size_t count) { return driver.whim()() % count; }

const auto& Pick(Driver& driver, const auto& choices) {
  return choices[Below(driver, std::size(choices))];
}

// What can be tapped, once anything can.
std::vector<std::string> AwaitChoices(Driver& driver) {
  constexpr double Glance = 0.25;
  for (double waited = 0; waited < LongestWaitSeconds; waited += Glance) {
    if (auto paths = TappablePaths(driver.engine().stage()); !paths.empty()) return paths;
    driver.Wait(Glance);
  }
  return {};
}

void Act(Driver& driver, std::span<const std::string> choices) {
  const int percent = Below(driver, 100);
  if (percent < 70) {
    driver.Tap(Pick(driver, choices));
    if (driver.is_typing()) driver.Type(std::string(Pick(driver, Texts)));
  } else if (percent < 75) {
    driver.Swipe(Below(driver, 2) ? Driver::Direction::Left : Driver::Direction::Right);
  } else {
    driver.Wait(Pick(driver, Pauses));
  }
}

}  // namespace

Json Monkey(Driver& driver, std::string_view count) {
  const int steps = ParseInt(count).value_or(-1);
  if (steps < 0) throw CommandError(Cat('"', count, "\" is not a count of steps"));

  std::vector<std::string> before;
  for (int step = 0, futile = 0; step < steps; ++step) {
    std::vector<std::string> choices = AwaitChoices(driver);
    futile = choices == before ? futile + 1 : 0;
    if (choices.empty() || futile == MostFutileSteps) {
      throw CommandError(Cat("no way out of ", driver.engine().scene_name(), " after ", step,
                             " steps; what can be tapped: ", JsonText(choices)));
    }
    Act(driver, choices);
    before = std::move(choices);
  }
  return {};
}

}  // namespace happo::commands
