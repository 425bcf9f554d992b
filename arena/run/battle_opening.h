// Before each arena battle the two players sweep in, clash, and see what is at stake.
#pragma once

#include "arena/run/versus_card.h"
#include "frame/services.h"

namespace happo {

class BattleOpening {
 public:
  explicit BattleOpening(const Services& services);

  // Calls `start` once the players have left the screen again.
  void Play(std::function<void()> start) {
    sequence_.Restart(ArenaBattleStartEffect(std::move(start)));
  }

 private:
  Routine ArenaBattleStartEffect(std::function<void()> start);
  void Fill();
  void Clash();

  UserData& userData_;
  SE& se_;
  Node& root_;
  Node& column_;
  Label& heading_;
  VersusCard EnemyProfPanel;
  Node& middle_;
  VersusCard MyProfPanel;
  Label *VS, *stakes_;
  Node* flash_;
  Routines sequence_;
};

}  // namespace happo
