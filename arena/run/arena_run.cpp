#include "arena/run/arena_run.h"

#include "arena/arena_battle.h"
#include "arena/client.h"
#include "arena/rate_run.h"
#include "dungeon/dungeon_frame.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {

ArenaRun::ArenaRun(DungeonFrame& frame, ArenaRunHooks hooks)
    : frame_(frame),
      services_(frame.services()),
      hooks_(std::move(hooks)),
      ArenaContents(frame.AddScreen(DungeonScreen::Arena, "Arena")),
      ArenaMenuPanel(ArenaContents.Column("Run", theme::Gap).Grow()),
      ArenaResultPanel(ArenaContents.Column("RunResult", theme::Gap).Grow().Hide()),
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
  services_.se.CallShakeSound();
  BeginArenaBattle(services_.userData);
  hooks_.SwitchBattele();
}

ArenaLineup ArenaRun::ArenaFirstBattleSet() { return NextLineup(services_.userData); }

void ArenaRun::ArenaClearSetting(Outcome outcome) {
  RecordBattle(services_.userData, ArenaOutcomeOf(outcome));
}

void ArenaRun::ArenaResult() {
  const std::optional<int> BeforeRating = CloseRateRun(services_.userData);
  if (!BeforeRating) return;
  ArenaClient(services_.engine).RateSend(services_.userData.ArenaRating);
  frame_.DungeonUI();
  ArenaMenuPanel.Hide();
  result_.Show(*BeforeRating);
  EaseIn(ArenaResultPanel);
}

}  // namespace happo
