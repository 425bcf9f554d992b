// The options: volumes, battle speed and four switches.
#pragma once

#include <deque>

#include "frame/choice.h"
#include "frame/pop_up.h"

namespace happo {

// The callbacks of the rows hold `this`, so a panel must stay where it was built for as long as
// its window can be used.
class OptionsPanel {
 public:
  explicit OptionsPanel(const Services& services);

  void Opne() { pop_up_.Opne(); }

 private:
  using Switch = void (Setting::*)(int);

  void AddVolume(std::string name, std::string_view text, float volume,
                 void (Setting::*set)(float));
  void AddSpeed();
  void AddSwitch(std::string name, std::string_view text, int flag, int flag_when_on, Switch set);

  Setting& setting_;
  PopUp pop_up_;
  Node* list_;
  // A deque, so that adding a choice leaves the earlier ones where they are in memory.
  std::deque<Choice> choices_;
};

}  // namespace happo
