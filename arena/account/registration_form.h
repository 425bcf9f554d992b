// Signing up: the terms of use, and the address that the service mails its link to.
#pragma once

#include "arena/connection.h"

namespace happo {

class RegistrationForm {
 public:
  RegistrationForm(Node& screen, Connection& connection, std::function<void()> on_sent);

 private:
  void SwichAgreement();
  void Registration();

  Connection& connection_;
  std::function<void()> on_sent_;
  TextField* Input_UserMailAdress;
  Button* AgreementButton;
  bool AgreementFlag = false;
};

}  // namespace happo
