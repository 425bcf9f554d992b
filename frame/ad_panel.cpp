#include "frame/ad_panel.h"

#include "frame/furniture.h"
#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int Reward = 1000;
constexpr int Consolation = 200;
constexpr int CoolDownMinutes = 30;

constexpr BoxStyle Guard = theme::Well.Rimmed(theme::Raised, 2);

}  // namespace

AdPanel::AdPanel(const Services& services, Node& button, AdPanelHooks hooks)
    : userData_(services.userData),
      hooks_(std::move(hooks)),
      O_AdGuardIcon(button.Column("Guard").Float().Box(Guard).Justify(Align::Centre)),
      T_AdTimeText(O_AdGuardIcon.Label("Time", theme::Caption.Centred()).OneLine()),
      O_AdCheck(services, "AdOffer"),
      // The video is a pop-up too, so that the message of its reward opens over it.
      video_(services.engine.host().advertising, services.pop_ups,
             {.AdReward = [this] { AdReward(); }, .AdRewardFalse = [this] { AdRewardFalse(); }}),
      ticking_(button.scheduler()) {
  button.OnTap([this] { Opne(); });
  O_AdGuardIcon.Image("Mark", "Icon/video").Size(40).Tint(theme::Dim);
  T_AdTimeText.BringToFront();

  O_AdCheck.AddTitle("動画を見てダイアをもらう");
  Node& window = O_AdCheck.window();
  auto& prize = window.Column().Box(theme::Well).Pad(theme::Margin);
  AddDia(prize, "Reward", theme::Display).SetText(Cat('+', Reward));
  window.Label("Text", theme::Body.Centred(), "短い動画を最後まで見ると、\nダイアを受け取れます");
  window.Label("Note", theme::Caption.Centred(),
               Cat("受け取れるのは", CoolDownMinutes, "分に1回です"));
  auto& answers = window.Row("", theme::Gap);
  O_AdCheck.AddCloseButton(answers).Grow();
  answers.Button("Watch", "動画を見る", theme::Primary, [this] { video_.UserChoseToWatchAd(); })
      .Grow();
  ticking_.Start(FollowTheClock());
}

void AdPanel::AdCheck() {
  // A clock set back, as by a change of time zone, leaves the last video in the future. The wait
  // then starts again from now, so that it is never longer than its half hour.
  if (userData_.AdSupport() < 0) userData_.AdSupportSave();
  const int minutes_left = CoolDownMinutes - userData_.AdSupport();
  O_AdGuardIcon.Show(minutes_left > 0);
  T_AdTimeText.SetText(minutes_left > 0 ? Cat(minutes_left, "分後") : "");
}

Routine AdPanel::FollowTheClock() {
  for (;;) {
    AdCheck();
    co_await Seconds{1};
  }
}

void AdPanel::Opne() {
  AdCheck();  // the wait may have run out since the cover went up
  if (!O_AdGuardIcon.shown()) O_AdCheck.Opne();
}

void AdPanel::AdReward() { Pay(Reward, Message::VideoWatched); }

void AdPanel::AdRewardFalse() { Pay(Consolation, Message::VideoFailed); }

void AdPanel::Pay(int dia, Message message) {
  userData_.Earn(dia);
  userData_.DiaSave();
  userData_.AdSupportSave();
  O_AdCheck.Close();
  hooks_.DiaUI();
  hooks_.MassagePopUp(message);
  AdCheck();
}

}  // namespace happo
