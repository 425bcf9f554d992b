// The terms of use on the title, and the switch by which the player agrees to them.
#pragma once

#include "platform/widgets.h"

namespace happo {

class UserData;

class TermsPanel {
 public:
  TermsPanel(Node& column, UserData& userData);

  // Tells the player that the game cannot start before they agree.
  void Insist();
  Node& node() const { return Agreement; }
  // Calls back now and whenever the player changes their answer.
  void OnSwitch(std::function<void(bool agreed)> on_switch);

 private:
  void SwitchAgreement(bool agreed);

  UserData& userData_;
  Node& Agreement;
  Label& AgreementCheck;
  Node& AgreementButtons;
  Button* agree_ = nullptr;
  std::function<void(bool agreed)> on_switch_;
};

}  // namespace happo
