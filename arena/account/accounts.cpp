#include "arena/account/accounts.h"

#include "arena/account/entrance.h"
#include "arena/profile.h"
#include "savedata/user_data.h"

namespace happo {

Accounts::Accounts(BaseFrame& frame, Connection& connection, AccountsHooks hooks)
    : frame_(frame),
      connection_(connection),
      hooks_(std::move(hooks)),
      quiet_client_(frame.services().engine, [this](const auto&) { connection_.EndWait(); }),
      Screen_RegistrationOrLogin(frame.AddScreen("Entrance")),
      Screen_Registration(frame.AddScreen("Registration")),
      Screen_Login(frame.AddScreen("Login")),
      Screen_NickNameChenge(frame.AddScreen("NickName")),
      registration_(Screen_Registration, connection, [this] { OpneEntrance(); }),
      login_(Screen_Login, connection, [this](const ArenaUser& user) { LoggedIn(user); }),
      nickname_(Screen_NickNameChenge, frame.services(), connection,
                [this](const std::string& name) {
                  StartProfile(frame_.userData(), name);
                  hooks_.open_menu();
                }) {
  AddEntrance(
      Screen_RegistrationOrLogin, [this] { OpneRegistration(); }, [this] { OpneLogin(); });
}

void Accounts::LogInChecker() {
  const std::optional<ArenaUser> user = connection_.client().CurrentUser();
  if (!user) return OpneEntrance();
  if (!user->NickName) return frame_.CallScreen(Screen_NickNameChenge, "ユーザー名", hooks_.leave);
  hooks_.open_menu();
}

void Accounts::OpneEntrance() {
  frame_.CallScreen(Screen_RegistrationOrLogin, "アリーナ", hooks_.leave);
}

void Accounts::OpneRegistration() {
  frame_.CallScreen(Screen_Registration, "新規登録", [this] { OpneEntrance(); });
}

void Accounts::OpneLogin() {
  frame_.CallScreen(Screen_Login, "ログイン", [this] { OpneEntrance(); });
}

void Accounts::LoggedIn(const ArenaUser& user) {
  AdoptAccount(frame_.userData(), user);
  LogInChecker();
  if (user.NickName) RateGet();
}

void Accounts::RateGet() {
  connection_.Wait("レートを確認しています");
  quiet_client_.FetchOwnRate([this](std::optional<int> stored_rate) {
    connection_.EndWait();
    AdoptRating(frame_.userData(), stored_rate);
    hooks_.open_menu();
  });
}

}  // namespace happo
