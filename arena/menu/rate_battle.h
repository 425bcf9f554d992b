// From the question to the first battle: the gate, and the run begun with the service, which
// publishes the set deck and draws five opponents from around its rank. The fee is paid only when
// the run really starts.
#pragma once

#include "arena/connection.h"
#include "arena/deck/deck_strip.h"
#include "frame/question.h"

namespace happo {

struct RateBattleHooks {
  std::function<void()> ProfileUISet;  // the rating may have changed
  std::function<void()> started;       // the run is in the save: on to its scene
};

class RateBattle {
 public:
  RateBattle(const Services& services, Connection& connection, RateBattleHooks hooks);

  void OpneRateBattleCheck();

 private:
  void RateBattleStart();
  void RegistrationRateBattle();
  void BeginRun();

  UserData& userData_;
  Connection& connection_;
  RateBattleHooks hooks_;
  Question RateBattleCheck;
  DeckStrip deck_;
};

}  // namespace happo
