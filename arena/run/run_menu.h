// Between the five battles of a run: how it has gone, and the way to the next one.
#pragma once

#include "frame/question.h"
#include "savedata/arena_data.h"

namespace happo {

struct RunMenuHooks {
  std::function<void()> ArenaBattleStart, ArenaResult;
};

class RunMenu {
 public:
  RunMenu(Node& screen, const Services& services, RunMenuHooks hooks);

  void ArenaUISet();

 private:
  void AddBattle(int number);
  void AskToGiveUp();

  const ArenaData& arena_;
  RunMenuHooks hooks_;
  Label *BattleStepText, *RateText, *DiaText;
  Bar* ArenaBattleStepBar;
  Node* battles_;
  Button *ArenaBattleButton, *ArenaResultButton, *TopArenaGiveupIcon;
  Question give_up_;
};

}  // namespace happo
