// The commands that do what a player does, and let time pass.
#include <algorithm>

#include "hosts/drive/commands.h"
#include "platform/inspector.h"
#include "platform/rules/strings.h"

namespace happo::commands {

Json Tap(Driver& driver, std::string_view path) {
  driver.Tap(path);
  return {};
}

Json Swipe(Driver& driver, std::string_view way) {
  // The words must match exactly, so "Left" is refused.
  if (way != "left" && way != "right") throw CommandError("a swipe goes left or right");
  driver.Swipe(way == "left" ? Driver::Direction::Left : Driver::Direction::Right);
  return {};
}

Json Type(Driver& driver, std::string_view arguments) {
  const std::string_view path = TakeWord(arguments);
  const auto is_the_field = [path](const WidgetInfo& each) {
    return each.input && each.path == path;
  };
  // The field is looked for before anything is touched. Otherwise a wrong path could tap some
  // other widget, and the text would go to whichever field was tapped last.
  if (std::ranges::none_of(Inspect(driver.engine().stage()), is_the_field)) {
    throw CommandError(Cat("no visible text field ", path));
  }
  driver.Tap(path);
  // TakeWord has taken the path and one blank off, so the rest is the text as it stands. With a
  // path alone it is empty, and clears the field.
  driver.Type(std::string(arguments));
  return {};
}

Json Wait(Driver& driver, std::string_view seconds) {
  constexpr double Day = 24 * 60 * 60;
  driver.Wait(ParseAmount(seconds, Day));
  return {};
}

Json MoveClock(Driver& driver, std::string_view minutes) {
  constexpr double Century = 100 * 365 * 24 * 60;
  // A player can set a clock back, too.
  const bool back = minutes.starts_with('-');
  // "-90" drops its sign, is read as 90 and moves the clock by -5400 seconds. "--5" fails, as "-5"
  // is below 0. No frame runs here.
  driver.clock().Advance(ParseAmount(minutes.substr(back), Century) * (back ? -60 : 60));
  return {};
}

Json PlayAtRandom(Driver& driver, std::string_view count) {
  // -1 stands for text that is no number, so one test refuses both that and a negative count. 0 is
  // allowed and plays nothing.
  const int steps = ParseInt(count).value_or(-1);
  if (steps < 0) throw CommandError(Cat('"', count, "\" is not a count of steps"));
  const Monkey::Tally did = driver.monkey().Play(steps);
  return {{"did", did}, {"lost", driver.monkey().is_lost()}};
}

}  // namespace happo::commands
