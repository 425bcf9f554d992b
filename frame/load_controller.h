// The loading scene: a bar that fills over a hundred frames, and then the title.
#pragma once

#include "frame/services.h"
#include "platform/widgets.h"

namespace happo {

class LoadController {
 public:
  LoadController(Node& parent, const Services& services);

 private:
  Routine Fill(Engine& engine);

  Bar* LoadSlider;
  Routines routines_;
};

}  // namespace happo
