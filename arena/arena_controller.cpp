/*
 * Owns the arena's parts and joins them through callbacks bound here. StartArenaController hands
 * over to Accounts, which opens the menu once the log-in is complete. The ways back to the menu
 * run through OpneMenu, which refreshes the profile before it shows the screen. Accounts, ranking
 * and rate battles share one Connection.
 */
#include "arena/arena_controller.h"

#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {

// Members are built in the order of their declaration: leave_ and connection_ must precede
// accounts_, which copies the one and refers to the other. The hooks may name parts that are not
// built yet, because they only capture this; none may run before those parts exist.
ArenaController::ArenaController(BaseFrame& frame, BookMonsterInfo& monster_info,
                                 std::function<void()> leave)
    : frame_(frame),
      leave_(std::move(leave)),
      Screen_ArenaMenu(frame.AddScreen("ArenaMenu")),
      ArenaRankingPanel(frame.AddScreen("ArenaRanking")),
      ArenaIconListPanel(frame.AddScreen("ArenaIcons")),
      connection_(frame.services(), BindConnection()),
      opening_(frame.services()),
      accounts_(frame, connection_, {.leave = leave_, .open_menu = WayToMenu()}),
      menu_(Screen_ArenaMenu, frame.userData(), connection_.guard(), BindMenu()),
      decks_(frame, monster_info, WayToMenu()),
      icons_(ArenaIconListPanel, frame.userData(),
             [this] {
               OpneMenu();
               frame_.MassagePopUp(Message::IconSet);
             }),
      ranking_(ArenaRankingPanel, frame.userData(), connection_,
               [this] { frame_.CallScreen(ArenaRankingPanel, "ランキング", WayToMenu()); }),
      rate_battle_(frame.services(), connection_,
                   {.ProfileUISet = [this] { ProfileUISet(); },
                    .started = [this] { frame_.services().engine.LoadScene("Dungeon"); }}) {}

void ArenaController::StartArenaController() {
  // Offline, the backdrop and the screens stay as they were.
  if (!connection_.client().IsReachable()) return frame_.MassagePopUp(Message::Offline);
  frame_.SetBackdrop("Backdrop/arena");
  accounts_.LogInChecker();
  // Follows the call of the first screen, and comes at each start until ArenaFirstAwake is set.
  if (!frame_.userData().ArenaFirstAwake) opening_.ArenaOpning();
}

ConnectionHooks ArenaController::BindConnection() {
  return {
      .MassagePopUp = [this](Message message) { frame_.MassagePopUp(message); },
      .MassagePopUpToString = [this](std::string_view text) { frame_.MassagePopUpToString(text); },
      .logged_out = [this] { accounts_.OpneLogin(); }};
}

ArenaMenuHooks ArenaController::BindMenu() {
  return {.OpneRateBattleCheck = [this] { rate_battle_.OpneRateBattleCheck(); },
          .OpneDeckList = [this] { decks_.OpneDeckList(); },
          .OpneArenaRatingRanking = [this] { ranking_.OpneArenaRatingRanking(); },
          .OpenIconList = [this] { OpenIconList(); }};
}

std::function<void()> ArenaController::WayToMenu() {
  return [this] { OpneMenu(); };
}

void ArenaController::OpneMenu() {
  ProfileUISet();
  frame_.CallScreen(Screen_ArenaMenu, "アリーナ", leave_);
}

void ArenaController::ProfileUISet() {
  // The name comes from the saved log-in and is empty when there is no log-in or no nickname.
  menu_.ProfileUISet(
      connection_.client().CurrentUser().value_or(ArenaUser{}).NickName.value_or(""));
}

void ArenaController::OpenIconList() {
  icons_.OpenIconList();
  frame_.CallScreen(ArenaIconListPanel, "アイコン", WayToMenu());
}

}  // namespace happo
