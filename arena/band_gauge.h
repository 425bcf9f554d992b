// A rating's way through its band: the band's name, a bar, and how far the next band is.
#pragma once

#include "platform/widgets.h"

namespace happo {

class BandGauge {
 public:
  // The first band's bar starts at `first_floor`.
  BandGauge(Node& parent, int first_floor);

  void Show(float rating);

 private:
  int first_floor_;
  Label *name_, *next_;
  Bar* bar_;
};

}  // namespace happo
