// The band that sweeps across the screen to open a battle and to call its outcome.
#pragma once

#include <vector>

#include "frame/panel.h"
#include "platform/widgets.h"

namespace happo {

class SE;

class Banner {
 public:
  enum class Kind { StartEffect, BossEffect, ClearEffect, DrawEffect, LoseEffect };

  // `Ancur` is what the banner shakes.
  Banner(Node& parent, Node& Ancur, SE& se);

  // Slides in, strikes, burns for a second, and ends as it starts to slide out. An outcome strikes
  // once more. An outcome after the last round also says that time ran out.
  Routine Play(Kind kind, bool time_ran_out = false);

 private:
  void Dress(Kind kind);
  void Strike();
  Routine Burn();
  Routine Leave();

  Node& Ancur_;
  SE& se_;
  Node& root_;
  Node& scrim_;
  Node& StartEffectFire;
  Node& band_;
  Panel slide_;
  Node* strip_;
  std::array<Node*, 2> edges_;
  Image* emblem_;
  Label* title_;
  Node* note_;
  std::vector<Image*> flames_;
  Routines motion_;
};

}  // namespace happo
