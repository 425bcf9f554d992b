// The soldier's tactics for sale.
#pragma once

#include "base/base_frame.h"
#include "frame/question.h"
#include "monsters/tactics_list.h"

namespace happo {

class TacticsShop {
 public:
  explicit TacticsShop(BaseFrame& frame);

  void OpneTacticsList();

 private:
  void UnlockTacticsCheck(int TacticsID);
  // Runs from the question's callback. The list is reopened and the outcome reported whether or
  // not the sale went through.
  void Unlock(int TacticsID);

  BaseFrame& frame_;
  TacticsList O_TacticsListPanel;
  Question O_UnlocktacticsCheck;
};

}  // namespace happo
