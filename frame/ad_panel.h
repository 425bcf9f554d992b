// The offer of Dia for watching a video, with its payment and its cool-down. The base and the
// dungeon each have one.
#pragma once

#include "catalogue/messages.h"
#include "frame/pop_up.h"
#include "frame/reword_ad.h"

namespace happo {

struct AdPanelHooks {
  std::function<void(Message)> MassagePopUp;
  std::function<void()> DiaUI;  // the balance has changed
};

class AdPanel {
 public:
  // Makes `button` open the offer, and covers it during the cool-down.
  AdPanel(const Services& services, Node& button, AdPanelHooks hooks);

  // Brings the cover and its minutes up to date. It also does so by itself, as the clock goes on.
  void AdCheck();

 private:
  void Opne();
  void AdReward();
  void AdRewardFalse();
  void Pay(int dia, Message message);
  Routine FollowTheClock();

  UserData& userData_;
  AdPanelHooks hooks_;
  Node& O_AdGuardIcon;
  Label& T_AdTimeText;
  PopUp O_AdCheck;
  RewordAd video_;
  Routines ticking_;
};

}  // namespace happo
