// happo: the game on a desktop.
#include <cstdlib>
#include <iostream>
#include <random>

#include "hosts/desktop/desktop.h"
#include "hosts/native/flags.h"

namespace happo {
namespace {

Path UserDataFolder() {
  // An empty variable counts as unset. Without HOME the data goes below the current folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share";
}

int Main(int argc, char** argv) {
  CLI::App app("Happo (八方迷宮), a monster-collecting dungeon game.");
  Flags flags{.save = UserDataFolder() / "happo/save.db", .game = {.seed = std::random_device()()}};
  flags.AddTo(app);
  // Returns from here on a bad flag or a request for help, before any folder is made.
  CLI11_PARSE(app, argc, argv);

  // A bare "save.db" has an empty parent path; made absolute, it has a folder to create.
  const Path save = std::filesystem::absolute(flags.save);
  create_directories(save.parent_path());
  Desktop(save, flags.arena_url, flags.game).Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace happo

int main(int argc, char** argv) try {
  return happo::Main(argc, argv);
} catch (const std::exception& error) {
  std::cerr << "happo: " << error.what() << '\n';
  return EXIT_FAILURE;
}
