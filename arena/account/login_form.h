// Logging in with a mail address and a password.
#pragma once

#include "arena/connection.h"

namespace happo {

class LoginForm {
 public:
  LoginForm(Node& screen, Connection& connection, std::function<void(const ArenaUser&)> on_login);

 private:
  void Login();

  Connection& connection_;
  std::function<void(const ArenaUser&)> on_login_;
  TextField *Input_LoginUserMailAdress, *Input_LoginPassward;
};

}  // namespace happo
