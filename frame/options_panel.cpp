/*
 * Builds the options window row by row. Each control starts from the value that Setting holds and
 * calls back into Setting when the player changes it. The helpers for volumes and switches take a
 * pointer to the Setting method to call, so one helper serves several options. The controls get
 * their values once, in the constructor, and opening the window does not read the options again.
 */
#include "frame/options_panel.h"

#include "frame/setting.h"
#include "platform/engine.h"
#include "platform/settings.h"

namespace happo {

OptionsPanel::OptionsPanel(const Services& services)
    : setting_(services.setting), pop_up_(services, "Options") {
  pop_up_.AddTitle("設定");
  list_ = &pop_up_.window().ScrollList("List", theme::Gap);

  AddVolume("BGM", "BGM", setting_.GetBGM(), &Setting::SliderBGM);
  AddVolume("SE", "効果音", setting_.GetSE(), &Setting::SliderSE);
  AddSpeed();
  AddSwitch("LOGEffect", "戦闘中の数値表示", setting_.LOGEffectFlag, 1,
            &Setting::SwitchLOGEffectFlag);
  // Here 0 is the value for on, since this flag asks before an item is used when it is 0.
  AddSwitch("ItemUseCheck", "アイテム使用前の確認", setting_.ItemUseCheckFlag, 0,
            &Setting::SwitchItemUseCheckFlag);
  AddSwitch("NormalBattleAuto", "通常戦をAUTOで開始", setting_.NormalBattleAutoFlag, 1,
            &Setting::SwitchNomalBattleAutoFlag);
  AddSwitch("BOSSBattleAuto", "ボス戦をAUTOで開始", setting_.BOSSBattleAutoFlag, 1,
            &Setting::SwitchBOSSBattleAutoFlag);

  const auto open_form = [&system = services.engine.host().system] {
    system.OpenWebPage(settings::FeedbackUrl);
  };
  // The button is always made, but shown only if there is a page for it to open.
  list_->Button("Feedback", "ご意見・ご感想を送る", theme::Secondary, open_form)
      .SetIcon("Icon/mail")
      .Show(!settings::FeedbackUrl.empty());
  pop_up_.AddCloseButton();
}

void OptionsPanel::AddVolume(std::string name, std::string_view text, float volume,
                             void (Setting::*set)(float)) {
  auto& row = list_->Row(std::move(name), theme::Gap);
  row.Label("Caption", theme::Body, text).Width(160);
  row.Slider("Slider", 0, 1, [this, set](float value) { (setting_.*set)(value); })
      .Grow()
      .SetValue(volume);
}

void OptionsPanel::AddSpeed() {
  const std::vector<Choice::Option> speeds{
      {"Slow", "おそい"}, {"Normal", "ふつう"}, {"Fast", "はやい"}, {"Fastest", "最速"}};
  list_->Label("SpeedCaption", theme::Body, "戦闘の速さ");
  auto& choice = choices_.emplace_back(*list_, "Speed", speeds,
                                       [this](int button) { setting_.SwitchSEPPD(button); });
  choice.row().Pad({.bottom = theme::Gap});
  // A speed that is not in the table lights the first button, because SpeedButton answers 0 for
  // it.
  choice.Light(setting_.SpeedButton());
}

void OptionsPanel::AddSwitch(std::string name, std::string_view text, int flag, int flag_when_on,
                             Switch set) {
  enum { On, Off };
  auto& row = list_->Row(std::move(name), theme::Gap);
  row.Label("Caption", theme::Body, text).Grow();
  // Flags are 0 or 1, so 1 - flag_when_on is the value for off: with flag_when_on 0, On stores 0
  // and Off stores 1. The lambda copies `set` and `flag_when_on`, which are gone by the time a
  // button is pressed.
  auto& choice = choices_.emplace_back(
      row, "", std::vector<Choice::Option>{{"On", "ON"}, {"Off", "OFF"}},
      [=, this](int button) { (setting_.*set)(button == On ? flag_when_on : 1 - flag_when_on); });
  choice.row().Width(300);
  choice.Light(flag == flag_when_on ? On : Off);
}

}  // namespace happo
