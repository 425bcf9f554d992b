/*
 * Leads the player from no account to the arena's menu, choosing each screen by the saved log-in.
 * LogInChecker is the hub: without a log-in it opens the entrance, without a nickname it asks the
 * service for one, and with both it opens the menu. The forms report back through callbacks given
 * to them here. Requests that the player did not make go through quiet_client_, whose handler runs
 * before any follow-up of the request.
 */
#include "arena/account/accounts.h"

#include "arena/account/entrance.h"
#include "arena/profile.h"
#include "savedata/user_data.h"

namespace happo {

Accounts::Accounts(BaseFrame& frame, Connection& connection, AccountsHooks hooks)
    : frame_(frame),
      connection_(connection),
      hooks_(std::move(hooks)),
      quiet_client_(frame.services().engine,
                    [this](const ArenaClient::Failure& failure) {
                      // Any failure ends the wait that ReadBackNickName or RateGet began; only a
                      // lost log-in also changes the screen.
                      connection_.EndWait();
                      if (failure.logged_out) OpneLogin();
                    }),
      Screen_RegistrationOrLogin(frame.AddScreen("Entrance")),
      Screen_Registration(frame.AddScreen("Registration")),
      Screen_Login(frame.AddScreen("Login")),
      Screen_NickNameChenge(frame.AddScreen("NickName")),
      registration_(Screen_Registration, connection, [this] { OpneEntrance(); }),
      login_(Screen_Login, connection, [this](const ArenaUser& user) { LoggedIn(user); }),
      nickname_(
          Screen_NickNameChenge, frame.services(), connection,
          [this](const std::string& name) {
            StartProfile(frame_.userData(), name);
            hooks_.open_menu();
          },
          [this] { ReadBackNickName(); }) {
  AddEntrance(
      Screen_RegistrationOrLogin, [this] { OpneRegistration(); }, [this] { OpneLogin(); });
}

// The menu shows what the service holds: its rating is asked for each time the arena opens.
void Accounts::LogInChecker() {
  const std::optional<ArenaUser> user = connection_.client().CurrentUser();
  if (!user) return OpneEntrance();
  if (!user->NickName) return ReadBackNickName();
  // The menu opens before the rating is asked for, so a failed request still leaves the player
  // there; a good answer opens it again.
  hooks_.open_menu();
  RateGet();
}

// A kill may have lost the answer that registered the name, which the service then holds alone.
void Accounts::ReadBackNickName() {
  connection_.Wait("ユーザー名を確認しています");
  quiet_client_.FetchNickName(
      [this](const std::optional<std::string>& name) {
        connection_.EndWait();
        if (!name) return OpneNickNameForm();
        if (frame_.userData().ArenaNickName != *name) StartProfile(frame_.userData(), *name);
        // FetchNickName has stored the name with the log-in by now, so this second pass goes on to
        // the menu instead of asking again.
        LogInChecker();
      },
      [this] {
        // If the service refused the token, the log-in is already cleared and the log-in screen
        // called, and the nickname form must not replace it.
        if (connection_.client().CurrentUser()) OpneNickNameForm();
      });
}

void Accounts::OpneNickNameForm() {
  frame_.CallScreen(Screen_NickNameChenge, "ユーザー名", hooks_.leave);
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
  if (!user.NickName) return OpneNickNameForm();  // as the service has just told
  LogInChecker();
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
