// A rating's way through its band: the band's name, a bar, and how far the next band is.
#pragma once

#include "platform/widgets.h"

namespace happo {

class BandGauge {
 public:
  explicit BandGauge(Node& parent);

  void Show(float rating);

 private:
  Label *name_, *next_;
  Bar* bar_;
};

}  // namespace happo
