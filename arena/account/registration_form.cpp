/*
 * Requests the confirmation mail once the player has agreed to the terms. The constructor builds
 * the address field, the list of terms and the agreement button; SwichAgreement flips
 * AgreementFlag, and Registration sends nothing while it is false. A sent mail brings no log-in
 * yet: on_sent_ leads away from the screen, and the player logs in later with the password chosen
 * through the mail.
 */
#include "arena/account/registration_form.h"

#include "arena/account/form.h"

namespace happo {
namespace {

constexpr std::string_view Terms[] = {
    "1. メールアドレスは、本人の確認とログインにだけ使います。ほかのプレイヤーには公開されません。",
    "2. ユーザー名、アイコン、レート、対戦に使うデッキは、ほかのプレイヤーに公開されます。",
    "3. 人を不快にする名前や、なりすましは禁止です。",
    "4. データの改ざんなどの不正があったときは、記録やアカウントを削除することがあります。",
    "5. アリーナは、メンテナンスなどのため予告なく休止、終了することがあります。",
};

}  // namespace

RegistrationForm::RegistrationForm(Node& screen, Connection& connection,
                                   std::function<void()> on_sent)
    : connection_(connection), on_sent_(std::move(on_sent)) {
  auto& form = AddForm(screen, "Icon/mail",
                       "確認メールをお送りします。\nメールのリンクからパスワードを決めて、\n"
                       "ログインしてください。");
  Input_UserMailAdress =
      &AddField(form, "Mail", "メールアドレス", "name@example.com", TextKind::Mail);

  auto& terms = screen.Column("", theme::Gap).Box(theme::Pane).Pad(32).Grow();
  terms.Label("", theme::Heading, "利用規約");
  auto& clauses = terms.ScrollList("Terms", theme::Gap);
  for (std::string_view clause : Terms) clauses.Label("", theme::Body.In(theme::Dim), clause);
  AgreementButton =
      &terms.Button("Agree", "利用規約に同意する", theme::Secondary, [this] { SwichAgreement(); });
  AgreementButton->SetIcon("Icon/check", 40).icon().Box(theme::Well.Rounded(10)).Size(56).Pad(8);
  // The tick starts empty to match AgreementFlag, which starts false.
  AgreementButton->icon().SetFill(0);

  connection.guard().Fade(AddSubmitButton(screen, "確認メールを送る", [this] { Registration(); }));
}

void RegistrationForm::SwichAgreement() {
  // Flag, style and tick change together, so the button shows what Registration will test.
  AgreementFlag = !AgreementFlag;
  AgreementButton->SetStyle(AgreementFlag ? theme::Selected : theme::Secondary);
  AgreementButton->icon().SetFill(AgreementFlag ? 1 : 0);
}

void RegistrationForm::Registration() {
  const std::string& mail = Input_UserMailAdress->text();
  // Agreement is tested first: without it, even a faulty address brings only the message about the
  // terms.
  if (!AgreementFlag) return connection_.Tell(Message::AgreeToTerms);
  if (!CouldBeMailAddress(mail)) return connection_.Tell(Message::CheckInput);
  if (connection_.guard().IsUp()) return;

  connection_.Wait("メールを送信しています");
  connection_.client().RequestAuthenticationMail(mail, [this] {
    on_sent_();
    connection_.Tell(Message::MailSent);
  });
  connection_.guard().PreventionOfStrokes(RepeatGuard::AfterRequest);
}

}  // namespace happo
