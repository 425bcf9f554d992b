// The arena in the base scene: its screens, and the ways from one to another.
#pragma once

#include "arena/account/accounts.h"
#include "arena/deck/deck_editor.h"
#include "arena/menu/arena_menu.h"
#include "arena/menu/icon_list.h"
#include "arena/menu/opening_pages.h"
#include "arena/menu/ranking.h"
#include "arena/menu/rate_battle.h"

namespace happo {

class ArenaController {
 public:
  ArenaController(BaseFrame& frame, BookMonsterInfo& monster_info, std::function<void()> leave);

  // The home screen's arena button.
  void StartArenaController();

 private:
  ConnectionHooks BindConnection();
  ArenaMenuHooks BindMenu();
  std::function<void()> WayToMenu();
  void OpneMenu();
  void ProfileUISet();
  void OpenIconList();

  BaseFrame& frame_;
  std::function<void()> leave_;
  Node& Screen_ArenaMenu;
  Node& ArenaRankingPanel;
  Node& ArenaIconListPanel;
  Connection connection_;
  OpeningPages opening_;
  Accounts accounts_;
  ArenaMenu menu_;
  DeckEditor decks_;
  IconList icons_;
  Ranking ranking_;
  RateBattle rate_battle_;
};

}  // namespace happo
