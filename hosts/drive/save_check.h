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

class Game;

// The stored fields held outside the player's state, as their keys describe them: beside it in
// `UserData`, and in the scene under way (the options, the tutorial's progress).
StoredValues HeldOutsideTheState(Game& game);

class SaveCheck {
 public:
  // Takes the state as it is now as the one to compare with.
  void Reset(const PlayerState& state) {
    last_ = state;
    scene_ = -1;
  }
  // The keys whose fields changed since the last look and that a restart would not find as they
  // are in memory.
  std::vector<std::string> Look(const PlayerState& state, const Store& store);
  // The same for the stored fields that the scene numbered `scene` holds outside the player's
  // state, as their keys describe them. A new scene has just loaded them from the store, and
  // mended what it held out of range, so the first look at it only takes them in.
  std::vector<std::string> LookAtScene(int scene, StoredValues held, const Store& store);

 private:
  PlayerState last_;
  int scene_ = -1;
  StoredValues held_;
};

}  // namespace happo
