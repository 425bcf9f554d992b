// A deck at a glance: its operator and its three monsters, side by side.
#pragma once

#include "platform/widgets.h"
#include "savedata/player_state.h"

namespace happo {

class DeckStrip {
 public:
  explicit DeckStrip(Node& parent);

  void ShowWorkingDeck(const PlayerState& state);

 private:
  Image* operator_;
  Slots<Image*, PartySize> monsters_;
};

}  // namespace happo
