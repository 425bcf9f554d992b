/*
 * Asks for a nickname, has the player confirm it, then checks and registers it. A tap leads to
 * NickNameRegistChecker, which only puts the question; a yes leads to RegistrationNickName, which
 * reads the field again and sends the name. The outcome leaves through on_registered_ or
 * on_refused_, so the form itself chooses no screen.
 */
#include "arena/account/nickname_form.h"

#include "arena/account/form.h"
#include "arena/rules/nickname.h"

namespace happo {

NickNameForm::NickNameForm(Node& screen, const Services& services, Connection& connection,
                           std::function<void(const std::string&)> on_registered,
                           std::function<void()> on_refused)
    : connection_(connection),
      on_registered_(std::move(on_registered)),
      on_refused_(std::move(on_refused)),
      NickNameRegistCheck(services, "NickNameCheck", "登録する") {
  auto& form =
      AddForm(screen, "Icon/edit",
              "アリーナで名乗る名前を決めましょう。\nランキングと対戦相手に表示されます。");
  Input_RegistrationNickName =
      &AddField(form, "Name", "ユーザー名", "8文字まで", TextKind::Plain).Limit(TypedNameLimit);
  form.Label("Help", theme::Caption,
             "半角英数、ハイフン、アンダースコアが使えます。\nあとから変更はできません。");
  connection.guard().Fade(AddSubmitButton(screen, "決定", [this] { NickNameRegistChecker(); }));
}

void NickNameForm::NickNameRegistChecker() {
  // Asked before any check, so an empty or unfit name reaches the question too and is turned down
  // only after the yes.
  NickNameRegistCheck.Ask(
      Cat("このユーザー名で問題ないですか？ \n 一度登録すると変更できません \n ユーザー名 【 ",
          Input_RegistrationNickName->text(), " 】"),
      [this] { RegistrationNickName(); }, Tags::Ignore);
}

void NickNameForm::RegistrationNickName() {
  const std::string name = Input_RegistrationNickName->text();
  if (!connection_.client().IsReachable()) return connection_.Tell(Message::Offline);
  if (connection_.guard().IsUp() || name.empty()) return;
  if (std::cmp_greater(CountCharacters(name), MaxNickNameLength)) {
    return connection_.Tell(Message::NameTooLong);
  }
  if (!NameVaridation(name)) return connection_.Tell(Message::InvalidCharacters);

  connection_.Wait("ユーザー名を登録しています");
  // on_refused_ runs on any failure, even a lost answer to a name that was registered; Accounts
  // therefore asks the service which name it holds.
  connection_.client().SaveNickName(
      name,
      [this, name] {
        on_registered_(name);
        connection_.Tell(Message::NickNameRegistered);
        connection_.guard().PreventionOfStrokes(RepeatGuard::AfterRequest);
      },
      on_refused_);
}

}  // namespace happo
