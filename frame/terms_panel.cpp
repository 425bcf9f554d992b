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

// Until the player agrees, agreeing is the way on and shines as the main action; once agreed, it
// is marked as done, and declining stays a quiet way back.
constexpr ButtonStyle Quiet{theme::Secondary.box, theme::Secondary.text.In(theme::Dim)};
constexpr ButtonStyle Agreed{theme::Chosen.Rimmed(theme::Health, 4), {32, theme::Health}};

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
      AgreementButtons(Agreement.Row("", theme::Tight)) {
  AgreementButtons.Button("Decline", "同意しない", Quiet, [this] { SwitchAgreement(false); })
      .Grow();
  agree_ = &AgreementButtons
                .Button("Agree", "同意する", theme::Primary, [this] { SwitchAgreement(true); })
                .Grow();
  SwitchAgreement(userData_.Agreement);  // its flush also commits the set-up of a first start
}

void TermsPanel::Insist() {
  AgreementCheck.Show();
  Shake(Agreement);
}

void TermsPanel::OnSwitch(std::function<void(bool agreed)> on_switch) {
  on_switch_ = std::move(on_switch);
  on_switch_(userData_.Agreement);
}

void TermsPanel::SwitchAgreement(bool agreed) {
  agree_->SetStyle(agreed ? Agreed : theme::Primary).SetText(agreed ? "同意済み" : "同意する");
  agree_->SetIcon(agreed ? "Icon/check" : "", 44);
  if (agreed) AgreementCheck.Hide();
  userData_.Agreement = agreed;
  userData_.Agreement_SAVE();
  if (on_switch_) on_switch_(agreed);
}

}  // namespace happo
