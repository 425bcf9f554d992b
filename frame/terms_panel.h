// The terms of use on the title, and the switch by which the player agrees to them.
#pragma once

#include "frame/choice.h"
#include "platform/widgets.h"

namespace happo {

class UserData;

class TermsPanel {
 public:
  TermsPanel(Node& column, UserData& userData);

  // Tells the player that the game cannot start before they agree.
  void Insist();
  Node& node() const { return Agreement; }

 private:
  void SwitchAgreement(bool agreed);

  UserData& userData_;
  Node& Agreement;
  Label& AgreementCheck;
  Choice AgreementButtons;
};

}  // namespace happo
