// A player's data over a store, with a way to see what a restart would find.
#pragma once

#include <gtest/gtest.h>

#include "savedata/user_data.h"
#include "tests/platform/test_host.h"

namespace happo {

class SavedGame : public testing::Test {
 protected:
  SavedGame() { userData.StartMenuSet(); }

  // The state after a kill at the end of this frame, which has only what was saved to the store:
  // the frame's end commits all of it, and nothing else.
  PlayerState Restarted() {
    Store committed(store.values());
    UserData loaded(db, committed, random, host);
    loaded.StartMenuSet();
    return loaded;
  }

  TestHost host;
  Store store;
  Random random{7};
  DB db;
  UserData userData{db, store, random, host};
};

}  // namespace happo
