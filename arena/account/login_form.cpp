/*
 * Trades an address and a password for a log-in. The constructor builds the form and keeps
 * pointers to both fields; Login reads them at each tap. On success the user goes to on_login_,
 * which decides what comes next.
 */
#include "arena/account/login_form.h"

#include "arena/account/form.h"

namespace happo {

LoginForm::LoginForm(Node& screen, Connection& connection,
                     std::function<void(const ArenaUser&)> on_login)
    : connection_(connection), on_login_(std::move(on_login)) {
  auto& form =
      AddForm(screen, "Icon/unlock", "登録したメールアドレスとパスワードを\n入力してください。");
  Input_LoginUserMailAdress =
      &AddField(form, "Mail", "メールアドレス", "name@example.com", TextKind::Mail);
  Input_LoginPassward = &AddField(form, "Password", "パスワード", "8文字以上", TextKind::Password);
  form.Label("Help", theme::Caption,
             "パスワードを忘れたときは、同じアドレスで「新規登録」をすると再設定できます。");
  connection.guard().Fade(AddSubmitButton(screen, "ログイン", [this] { Login(); }));
}

void LoginForm::Login() {
  const std::string& mail = Input_LoginUserMailAdress->text();
  if (!CouldBeMailAddress(mail)) return connection_.Tell(Message::CheckInput);
  // A tap while the guard is up is dropped without a message.
  if (connection_.guard().IsUp()) return;

  connection_.Wait("ログインしています");
  connection_.client().LogIn(mail, Input_LoginPassward->text(), [this](const ArenaUser& user) {
    // Cleared only on success: after a failure this form leaves the typed password in place.
    Input_LoginPassward->SetText("");
    connection_.Tell(Message::LoggedIn);
    on_login_(user);
  });
  connection_.guard().PreventionOfStrokes(RepeatGuard::AfterRequest);
}

}  // namespace happo
