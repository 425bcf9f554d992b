/*
 * Shows one dungeon screen at a time and keeps the bars around it in step. Screens are registered
 * through AddScreen, and CallScreen then reveals one, hides the others and sets the top bar, the
 * back button and the status panel to suit. CallScreen and SaveRun both finish in DungeonUI, which
 * brings the display up to date with the save data.
 */
#include "dungeon/dungeon_frame.h"

#include "frame/furniture.h"
#include "frame/panel.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

using enum DungeonScreen;

// These take place in the party's room, with the floor in view.
bool IsInRoom(DungeonScreen screen) {
  return screen == Map || screen == Chest || screen == Temple || screen == Library;
}

bool IsAfterTheRun(DungeonScreen screen) { return screen == RunResult || screen == Inheritance; }

}  // namespace

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// TopUI needs S_Menu, and ad_ needs a button from TopUI. Keep that order when adding a member.
DungeonFrame::DungeonFrame(Node& parent, const Services& services, StatusPanel::Taps taps,
                           std::function<void()> redraw)
    : services_(services),
      redraw_(std::move(redraw)),
      O_BackGround(parent, ""),
      S_Menu(happo::AddScreen(parent, "Dungeon")),
      TopUI(S_Menu, services),
      timer_(S_Menu, services.userData),
      status_(S_Menu, std::move(taps)),
      body_(S_Menu.Stack().Grow()),
      messages_(services),
      ad_(services, TopUI.AddButton("Ad", "Icon/video"),
          {.MassagePopUp = [this](Message message) { MassagePopUp(message); },
           .DiaUI = [this] { DungeonUI(); }}) {
  TopUI.SetTitle(DungeonLabel(services.userData.Dungeon_Type, services.userData.Dungeon_Mode));
}

Node& DungeonFrame::AddScreen(DungeonScreen screen, std::string name) {
  return *(O_Screens[screen] = &body_.Column(std::move(name), theme::Gap).Hide());
}

Node& DungeonFrame::AddScreen(DungeonScreen screen, std::string name, std::string_view title) {
  Node& column = AddScreen(screen, std::move(name));
  AddHeading(column, title);
  SetBack(screen, [this] { BackButton(); });
  return column;
}

void DungeonFrame::SetBack(DungeonScreen screen, std::function<void()> on_back) {
  backs_[screen] = std::move(on_back);
  // CallScreen hands the bar its handler only when a screen is called, so a new one for the screen
  // already in view has to be passed on here.
  if (screen == current_) TopUI.SetBack(backs_[screen]);
}

void DungeonFrame::CallScreen(DungeonScreen screen) {
  // While recruits are on offer, a call for Map becomes BattleResult and other screens open as
  // asked. The steps below therefore go by current_, not by `screen`.
  current_ = screen == Map && Checking_EnemyFlag ? BattleResult : screen;
  for (const auto& [number, node] : O_Screens) {
    if (number == current_) {
      EaseIn(*node);
    } else {
      node->Hide();
    }
  }
  TopUI.node().Show(!IsAfterTheRun(current_));
  const auto back = backs_.find(current_);
  // A screen without a handler of its own gets nullptr, so that the previous screen's handler does
  // not stay on the button.
  TopUI.SetBack(back == backs_.end() ? nullptr : back->second);
  status_.node().Show(IsInRoom(current_));
  DungeonUI();
}

// Call it once all changes of a step are made, since it writes whatever the save data holds at
// that moment.
void DungeonFrame::SaveRun() {
  UserData& userData = services_.userData;
  userData.Dungeon_SAVE();
  userData.UM_SAVE();
  userData.Item_Save();
  userData.EXTRAItem_SAVE();
  userData.LibraryNote_SAVE();
  DungeonUI();
}

void DungeonFrame::DungeonUI() {
  TopUI.ShowDia(services_.userData.UserDia);
  // The arena needs only the dia count refreshed; the status panel and redraw_ are left alone
  // there.
  if (current_ == Arena) return;
  status_.Show(services_.userData);
  redraw_();
}

}  // namespace happo
