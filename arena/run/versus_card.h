// One of the two players as the opening presents them.
#pragma once

#include "frame/panel.h"
#include "platform/widgets.h"
#include "savedata/arena_texts.h"

namespace happo {

class VersusCard {
 public:
  // It waits off the screen's left (-1) or right (+1) side.
  VersusCard(Node& parent, std::string name, Color color, int side);

  void Fill(const ClassMatchUserData& player);
  Panel& panel() { return panel_; }

 private:
  Panel panel_;
  Image *ProfIcon, *ProfRankIcon, *ProfOperator;
  Label *ProfName, *ProfRate;
  Slots<Image*, PartySize> monsters_;
};

}  // namespace happo
