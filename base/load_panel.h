// The way into the dungeon, which opens only ten seconds after the base did.
#pragma once

#include "frame/services.h"
#include "platform/widgets.h"

namespace happo {

class LoadPanel {
 public:
  explicit LoadPanel(const Services& services);

  // Loads the dungeon: at once, or behind this panel when the time is up.
  void Load();

 private:
  void Count();

  Engine& engine_;
  Node& O_LoadPanel;
  Bar* LoadSlider;
  float wait = 0;
};

}  // namespace happo
