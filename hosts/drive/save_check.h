// Sees a saved field that a frame changed and left unsaved, which a kill would take back. At the
// end of each frame, every key of the player's state whose field changed since the last look must
// read from the store as it stands in memory, or as a restart would load it. Only the driver pays
// for this: little in a frame that changes nothing, a few milliseconds in one that does.
#pragma once

#include <string>
#include <vector>

#include "platform/rules/store.h"
#include "savedata/player_state.h"

namespace happo {

class SaveCheck {
 public:
  // Takes the state as it is now as the one to compare with.
  void Reset(const PlayerState& state) { last_ = state; }
  // The keys whose fields changed since the last look and that a restart would not find as they
  // are in memory.
  std::vector<std::string> Look(const PlayerState& state, const Store& store);

 private:
  PlayerState last_;
};

}  // namespace happo
