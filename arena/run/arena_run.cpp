/*
 * Leads a rate run through the dungeon scene, between the menu, the battles and the result panel.
 * The menu's fight button asks the service for a battle, which is saved and marked as under way
 * before the scene switches to it. The battle then takes its lineup from here and hands its
 * outcome back, and StartArena shows the menu again. Ending the run, early or after the last
 * battle, asks the service for its count, closes the run in the save and swaps the menu for the
 * result.
 */
#include "arena/run/arena_run.h"

#include "arena/rules/arena_battle.h"
#include "arena/rules/rate_run.h"
#include "dungeon/dungeon_frame.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {

// The parameter is emptied by the move into hooks_, so result_ copies BackStart from the member.
// That works because hooks_ is declared, and so initialised, before result_.
ArenaRun::ArenaRun(DungeonFrame& frame, ArenaRunHooks hooks)
    : frame_(frame),
      services_(frame.services()),
      hooks_(std::move(hooks)),
      ArenaContents(frame.AddScreen(DungeonScreen::Arena, "Arena")),
      ArenaMenuPanel(ArenaContents.Column("Run", theme::Gap).Grow()),
      ArenaResultPanel(ArenaContents.Column("RunResult", theme::Gap).Grow().Hide()),
      connection_(services_,
                  {.MassagePopUp = [&frame](Message message) { frame.MassagePopUp(message); },
                   .MassagePopUpToString =
                       [&frame](std::string_view text) { frame.MassagePopUpToString(text); },
                   .logged_out = [] {}}),
      menu_(ArenaMenuPanel, services_,
            {.ArenaBattleStart = [this] { ArenaBattleStart(); },
             .ArenaResult = [this] { ArenaResult(); }}),
      result_(ArenaResultPanel, services_, hooks_.BackStart),
      opening_(services_) {}

void ArenaRun::StartArena() {
  if (services_.bgm.NowBGM() != "Arena") services_.bgm.CallBGM_Arena();
  frame_.SetBackdrop("Backdrop/arena");
  frame_.CallScreen(DungeonScreen::Arena);
  frame_.AdCheck();
  menu_.ArenaUISet();
  // The game was closed during a battle: it is fought again, the same, before anything else.
  if (ArenaBattleUnderWay(services_.userData)) hooks_.SwitchBattele();
}

void ArenaRun::ArenaBattleStart() {
  const UserData& userData = services_.userData;
  connection_.Wait("対戦の準備をしています");
  connection_.client().BeginRateBattle(userData.ArenaRunID, userData.ArenaBattleStep,
                                       [this](const BattleDeal& deal) {
                                         connection_.EndWait();
                                         // The deal is kept before the battle is marked as under
                                         // way. In the other order, a kill between the two would
                                         // lead StartArena into a battle whose dice and opponent
                                         // had not been stored.
                                         DealBattle(services_.userData, deal);
                                         BeginArenaBattle(services_.userData);
                                         services_.se.CallShakeSound();
                                         hooks_.SwitchBattele();
                                       });
}

ArenaLineup ArenaRun::ArenaFirstBattleSet() { return NextLineup(services_.userData); }

void ArenaRun::ArenaClearSetting(Outcome outcome) {
  RecordBattle(services_.userData, ArenaOutcomeOf(outcome));
}

// Without an answer the run still ends, so that nobody is kept in it: the service has counted every
// battle that began, and its rating comes with the next run or log-in.
void ArenaRun::ArenaResult() {
  connection_.Wait("対戦結果を集計しています");
  connection_.client().CloseRateRun(
      services_.userData.ArenaRunID,
      [this](const RunSummary& counted) {
        connection_.EndWait();
        ShowResult(counted);
      },
      [this] { ShowResult(std::nullopt); });
}

void ArenaRun::ShowResult(const std::optional<RunSummary>& counted) {
  const std::optional<int> BeforeRating = CloseRateRun(services_.userData, counted);
  // No rating comes back when no run was open, so there is nothing to show and the panels stay as
  // they are.
  if (!BeforeRating) return;
  frame_.DungeonUI();
  ArenaMenuPanel.Hide();
  result_.Show(*BeforeRating, counted.has_value());
  EaseIn(ArenaResultPanel);
}

}  // namespace happo
