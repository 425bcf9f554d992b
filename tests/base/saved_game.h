// A player's data over a store, with a way to see what a restart would find.
#pragma once

#include <gtest/gtest.h>

#include "savedata/user_data.h"
#include "tests/platform/test_host.h"

namespace happo {

class SavedGame : public testing::Test {
 protected:
  SavedGame() { userData.StartMenuSet(); }

  // The state after a kill, which has only what was flushed.
  PlayerState Restarted() {
    Store committed(store.flushed() ? store.values() : StoredValues{});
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
