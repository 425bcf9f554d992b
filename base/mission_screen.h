// The missions, under two tabs: those still to take, and those taken.
#pragma once

#include "base/base_frame.h"
#include "frame/choice.h"
#include "savedata/progress_data.h"

namespace happo {

class MissionScreen {
 public:
  MissionScreen(BaseFrame& frame, std::function<void()> on_reward);

  void OpneMission(std::function<void()> on_back);

 private:
  void MissionCheck(bool taken);
  void AddRows(MissionState state);
  void InstantMissionData(int ID, MissionState ClearFlag);
  void GetButton(int ID);

  BaseFrame& frame_;
  std::function<void()> on_reward_;
  Node& O_MissionPanel;
  Choice tabs_;
  ScrollList& O_MissionList;
};

}  // namespace happo
