// Choosing the nickname, once and for good.
#pragma once

#include "arena/connection.h"
#include "frame/question.h"

namespace happo {

class NickNameForm {
 public:
  // `on_registered` is called once the service has confirmed the name, and `on_refused` once it
  // has refused it, say for another that the account already holds.
  NickNameForm(Node& screen, const Services& services, Connection& connection,
               std::function<void(const std::string&)> on_registered,
               std::function<void()> on_refused);

 private:
  void NickNameRegistChecker();
  void RegistrationNickName();

  Connection& connection_;
  std::function<void(const std::string&)> on_registered_;
  std::function<void()> on_refused_;
  TextField* Input_RegistrationNickName;
  Question NickNameRegistCheck;
};

}  // namespace happo
