#include "frame/terms_panel.h"

#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr std::string_view Terms =
    "・無料で遊べます。ダイアは換金できません。\n"
    "・データはこの端末に保存され、消すと元に戻せません。\n"
    "・アリーナではメールアドレスをサーバーに登録し、\n"
    "　ユーザー名、デッキ、レートが公開されます。\n"
    "・不正な操作や、人を不快にする名前は禁止です。";

enum Answer { Decline, Agree };

// Returns the notice beside the heading.
Label& AddTerms(Node& panel) {
  auto& heading = panel.Row("", theme::Gap);
  heading.Label("Title", theme::Body.In(theme::Gold), "利用規約").OneLine();
  auto& notice =
      heading.Label("Notice", theme::Body.In(theme::Alarm).Right(), "はじめるには同意が必要です");
  panel.Label("Terms", theme::Caption, Terms);
  return notice.OneLine().Grow().Hide();
}

}  // namespace

TermsPanel::TermsPanel(Node& column, UserData& userData)
    : userData_(userData),
      Agreement(column.Column("Agreement", theme::Gap).Box(theme::Pane).Pad(theme::Margin)),
      AgreementCheck(AddTerms(Agreement)),
      AgreementButtons(Agreement, "", {{"Decline", "同意しない"}, {"Agree", "同意する"}},
                       [this](int answer) { SwitchAgreement(answer == Agree); }) {
  SwitchAgreement(userData_.Agreement);  // its flush also commits the set-up of a first start
}

void TermsPanel::Insist() {
  AgreementCheck.Show();
  Shake(Agreement);
}

void TermsPanel::SwitchAgreement(bool agreed) {
  AgreementButtons.Light(agreed ? Agree : Decline);
  if (agreed) AgreementCheck.Hide();
  userData_.Agreement = agreed;
  userData_.Agreement_SAVE();
}

}  // namespace happo
