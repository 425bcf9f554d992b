#include "arena/run/arena_run.h"

#include "arena/client.h"
#include "arena/rate_run.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {

ArenaRun::ArenaRun(Node& ArenaContents, const Services& services, ArenaRunHooks hooks)
    : services_(services),
      hooks_(std::move(hooks)),
      ArenaMenuPanel(ArenaContents.Column("Run", theme::Gap).Grow().Hide()),
      ArenaResultPanel(ArenaContents.Column("RunResult", theme::Gap).Grow().Hide()),
      menu_(ArenaMenuPanel, services,
            {.ArenaBattleStart = [this] { ArenaBattleStart(); },
             .ArenaResult = [this] { ArenaResult(); }}),
      result_(ArenaResultPanel, services, hooks_.BackStart),
      opening_(services) {}

void ArenaRun::StartArena() {
  if (services_.bgm.NowBGM() != "Arena") services_.bgm.CallBGM_Arena();
  menu_.ArenaUISet();
  EaseIn(ArenaMenuPanel);
}

void ArenaRun::ArenaBattleStart() {
  services_.se.CallShakeSound();
  ArenaMenuPanel.Hide();
  hooks_.SwitchBattele();
}

ArenaLineup ArenaRun::ArenaFirstBattleSet() { return NextLineup(services_.userData); }

void ArenaRun::ArenaClearSetting(Outcome outcome) {
  RecordBattle(services_.userData, outcome == Outcome::Win    ? ArenaOutcome::Win
                                   : outcome == Outcome::Loss ? ArenaOutcome::Loss
                                                              : ArenaOutcome::Draw);
}

void ArenaRun::ArenaResult() {
  const std::optional<int> BeforeRating = CloseRateRun(services_.userData);
  if (!BeforeRating) return;
  ArenaClient(services_.engine).RateSend(services_.userData.ArenaRating);
  hooks_.DiaUI();
  ArenaMenuPanel.Hide();
  result_.Show(*BeforeRating);
  EaseIn(ArenaResultPanel);
}

}  // namespace happo
