// The command line that the desktop and the driver have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "platform/settings.h"
#include "scenes/game.h"

namespace happo {

struct Flags {
  // What the fields hold at this point is their default.
  void AddTo(CLI::App& app) {
    app.set_version_flag("--version", std::string(settings::Version));
    app.add_option("--save", save, "The save file")->type_name("FILE")->capture_default_str();
    app.add_option("--arena", arena_url, "The arena service's address")
        ->type_name("URL")
        ->take_last();
    app.add_option("--seed", game.seed, "Seeds the random numbers")->type_name("N");
    app.add_flag("--debug", game.debug, "Adds the debug panel");
  }

  std::string save;
  std::string arena_url{settings::ArenaUrl};
  GameOptions game;
};

}  // namespace happo
