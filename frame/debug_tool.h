// A developer's buttons, which put the save into states that are slow to reach by playing.
#pragma once

#include "frame/pop_up.h"

namespace happo {

class DebugTool {
 public:
  DebugTool(const Services& services, std::function<void()> LogOut);

 private:
  void AddButton(std::string name, std::string_view text, std::function<void()> operation);
  void Close();

  void DebugButton1();
  void DebugButton3();
  void DebugButton4();
  void AddRamdomMonster();
  void MonsterComp();

  Engine& engine_;
  UserData& userData_;
  PopUp pop_up_;
  bool used_ = false;
};

}  // namespace happo
