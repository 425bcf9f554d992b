// happo-drive: reads one command a line, and answers each with one line of JSON.
#include <iostream>

#include "hosts/drive/commands.h"
#include "hosts/native/flags.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

Vec2 ParseSize(std::string_view text) {
  constexpr int LongestSide = 8192;
  const auto sides = Split(text, 'x');
  const auto side = [&](int index) {
    // A wrong number of sides, or a side that is no number, counts as 0 and fails the range check
    // below: "900" and "900xA" get the same error.
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > LongestSide) {
      throw std::runtime_error(Cat("--size takes WxH, each from 1 to ", LongestSide));
    }
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

int Main(int argc, char** argv) {
  CLI::App app("Happo without a window: one command a line in, one line of JSON out.");
  Flags flags;
  flags.AddTo(app);
  // This must be set before the option is added, as capture_default_str reads it there for the
  // help text.
  std::string size = "900x1600";
  app.add_option("--size", size, "The window, in pixels")->type_name("WxH")->capture_default_str();
  bool journal = false;
  app.add_flag("--journal", journal, "Also print what the save opens with, and every commit");
  // On --help or a bad flag the macro returns from Main, before a driver exists or a save is
  // opened.
  CLI11_PARSE(app, argc, argv);

  Driver driver({flags.save, flags.arena_url, ParseSize(size), flags.game, journal});
  for (std::string line; std::getline(std::cin, line);) {
    // endl flushes, so a caller that waits for each answer before sending its next line is not
    // left hanging.
    std::cout << JsonText(RunCommand(driver, line)) << std::endl;
  }
  // Reached when the input ends. An exception that RunCommand lets through skips it and ends in
  // main's handler.
  driver.Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace happo

int main(int argc, char** argv) try {
  return happo::Main(argc, argv);
} catch (const std::exception& error) {
  std::cerr << "happo-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
