// The way from no account to a logged-in player with a nickname.
#pragma once

#include "arena/account/login_form.h"
#include "arena/account/nickname_form.h"
#include "arena/account/registration_form.h"
#include "base/base_frame.h"

namespace happo {

struct AccountsHooks {
  std::function<void()> leave;
  std::function<void()> open_menu;  // again whenever the profile has changed
};

class Accounts {
 public:
  Accounts(BaseFrame& frame, Connection& connection, AccountsHooks hooks);

  // Shows the screen that fits the log-in: the entrance, the nickname form or the arena's menu.
  void LogInChecker();
  void OpneLogin();

 private:
  void OpneEntrance();
  void OpneRegistration();
  void LoggedIn(const ArenaUser& user);
  void ReadBackNickName();
  void OpneNickNameForm();
  void RateGet();

  BaseFrame& frame_;
  Connection& connection_;
  AccountsHooks hooks_;
  // The log-in stands even if its rating or its nickname cannot be had, so this client fails
  // without a word, unless the log-in has ended.
  ArenaClient quiet_client_;
  Node& Screen_RegistrationOrLogin;
  Node& Screen_Registration;
  Node& Screen_Login;
  Node& Screen_NickNameChenge;
  RegistrationForm registration_;
  LoginForm login_;
  NickNameForm nickname_;
};

}  // namespace happo
