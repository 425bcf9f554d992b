// What every screen of the base stands in: the backdrop, the top bar with its title and way back,
// and the message pop-up. It shows one screen at a time.
#pragma once

#include "base/rules/purchases.h"
#include "frame/back_ground.h"
#include "frame/message_pop_up.h"
#include "frame/top_bar.h"

namespace happo {

class BaseFrame {
 public:
  BaseFrame(Node& parent, const Services& services);

  // A hidden column that fills the room under the top bar.
  Node& AddScreen(std::string name);
  // Home alone has no way back.
  void CallScreen(Node& screen, std::string_view title, std::function<void()> on_back);
  void SetBackdrop(std::string_view sprite) { back_ground_.SetSprite(sprite); }

  void DiaUI();
  void MassagePopUp(Message message) { message_.MassagePopUp(message); }
  void MassagePopUpToString(std::string_view text) { message_.ShowText(text); }
  // Tells how a purchase went, and shows the new balance.
  void Report(Sale sale, Message bought, Message too_dear = Message::NotEnoughDiaToUnlock);

  TopBar& top_bar() { return top_bar_; }
  const Services& services() const { return services_; }
  UserData& userData() const { return services_.userData; }

 private:
  const Services& services_;
  BackGround back_ground_;
  Node& column_;
  TopBar top_bar_;
  Node& O_Screen;
  MessagePopUp message_;
};

}  // namespace happo
