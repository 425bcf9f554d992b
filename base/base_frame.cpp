/*
 * Stacks the top bar over a shared room for the base's screens and lets one of them show at a
 * time. Screens made by AddScreen start hidden, and CallScreen swaps them while replacing the
 * bar's title and way back.
 */
#include "base/base_frame.h"

#include "frame/furniture.h"
#include "frame/panel.h"
#include "savedata/user_data.h"

namespace happo {

BaseFrame::BaseFrame(Node& parent, const Services& services)
    : services_(services),
      back_ground_(parent, "Backdrop/base"),
      column_(happo::AddScreen(parent, "")),
      top_bar_(column_, services),
      O_Screen(column_.Stack().Grow()),
      message_(services) {
  DiaUI();
}

Node& BaseFrame::AddScreen(std::string name) {
  return O_Screen.Column(std::move(name), theme::Gap).Hide();
}

void BaseFrame::CallScreen(Node& screen, std::string_view title, std::function<void()> on_back) {
  for (const auto& other : O_Screen.children()) {
    // The called screen is skipped, so one that is already open can be called again just to change
    // its title and back action.
    if (other.get() != &screen) other->Hide();
  }
  EaseIn(screen);
  top_bar_.SetTitle(title);
  top_bar_.SetBack(std::move(on_back));
}

void BaseFrame::DiaUI() { top_bar_.ShowDia(userData().UserDia); }

void BaseFrame::Report(Sale sale, Message bought, Message too_dear) {
  // A sold-out sale ends silently, with no message and no redrawn balance.
  if (sale == Sale::SoldOut) return;
  MassagePopUp(sale == Sale::Bought ? bought : too_dear);
  DiaUI();
}

}  // namespace happo
