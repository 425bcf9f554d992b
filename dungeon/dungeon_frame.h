// What surrounds the dungeon's screens and is shared by them: the backdrop, the top bar, the status
// panel, the message pop-up, and the switch that shows one screen at a time.
#pragma once

#include <map>

#include "dungeon/run_timer.h"
#include "dungeon/status_panel.h"
#include "frame/ad_panel.h"
#include "frame/back_ground.h"
#include "frame/message_pop_up.h"
#include "frame/top_bar.h"
#include "monsters/monster_menu_hooks.h"

namespace happo {

class DungeonFrame {
 public:
  // `redraw` brings whatever shows the run up to date with the save data.
  DungeonFrame(Node& parent, const Services& services, StatusPanel::Taps taps,
               std::function<void()> redraw);

  // A hidden column under the bars.
  Node& AddScreen(DungeonScreen screen, std::string name);
  // The same, with a heading, and a way back to the map.
  Node& AddScreen(DungeonScreen screen, std::string name, std::string_view title);
  // The top bar's back button leads there while `screen` is shown.
  void SetBack(DungeonScreen screen, std::function<void()> on_back);

  void CallScreen(DungeonScreen screen);
  void BackButton() { CallScreen(DungeonScreen::Map); }
  DungeonScreen Checking_Screen() const { return current_; }

  // Saves the floor, the roster, the items and the offers together, so that no commit can hold half
  // of what a room did, and shows the change.
  void SaveRun();
  void DungeonUI();

  void MassagePopUp(Message message) { messages_.MassagePopUp(message); }
  void MassagePopUpToString(std::string_view text) { messages_.ShowText(text); }
  void Shake() { happo::Shake(S_Menu); }
  void AdCheck() { ad_.AdCheck(); }
  void SetBackdrop(std::string_view sprite) { O_BackGround.SetSprite(sprite); }
  // The battle takes the frame's place, over the same backdrop.
  void Show(bool shown) { S_Menu.Show(shown); }

  const Services& services() const { return services_; }
  TopBar& top_bar() { return TopUI; }
  RunTimer& timer() { return timer_; }
  StatusPanel& status() { return status_; }

  // Recruits are on offer, and every way to the map leads to them.
  bool Checking_EnemyFlag = false;

 private:
  Services services_;
  std::function<void()> redraw_;
  BackGround O_BackGround;
  Node& S_Menu;
  TopBar TopUI;
  RunTimer timer_;
  StatusPanel status_;
  Node& body_;
  MessagePopUp messages_;
  AdPanel ad_;
  std::map<DungeonScreen, Node*> O_Screens;
  std::map<DungeonScreen, std::function<void()>> backs_;
  DungeonScreen current_ = DungeonScreen::Map;
};

}  // namespace happo
