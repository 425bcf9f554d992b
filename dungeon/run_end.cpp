#include "dungeon/run_end.h"

#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {

RunEnd::RunEnd(DungeonFrame& frame, MonsterMenu& monsters, TutorialProgress& tutorial)
    : frame_(frame),
      userData_(frame.services().userData),
      tutorial_(tutorial),
      result_(frame, {.inherit = [this] { inheritance_.OpneMonsterInheritanceList(); },
                      .leave = [this] { BackStart(); }}),
      inheritance_(frame, monsters, [this] { BackStart(); }),
      give_up_(frame.services(), "GiveUpCheck", "あきらめる", theme::Danger) {}

void RunEnd::LoseIvent(ClearType CLEARTYPE) {
  frame_.timer().Stop();
  const Settlement settlement = Settle(userData_, CLEARTYPE);
  tutorial_.RunIsOver();
  userData_.FirstDungeonFlag_SAVE();
  userData_.LoseFlag_SAVE();
  userData_.HighScore_SAVE();
  userData_.Mission_SAVE();
  userData_.DiaSave();
  result_.Opne(settlement);
}

void RunEnd::ResumeInheritance() {
  tutorial_.RunIsOver();  // a run settled by an earlier version of the game may still need it
  inheritance_.Resume();
}

void RunEnd::AskToGiveUp() {
  give_up_.Ask("調査をあきらめますか？\nここまでの成果でダイアを受け取り、\nこの調査は終了します",
               [this] { GiveUp(); });
}

void RunEnd::GiveUp() {
  GiveUpRun(userData_);
  LoseIvent(ClearType::Defeat);
}

void RunEnd::BackStart() {
  if (userData_.Dungeon_Type == DungeonKind::Arena) {
    userData_.ArenaBattleStep = 0;
    userData_.ArenaDeck_SAVE();
  }
  userData_.Dungeon_Type = DungeonKind::None;
  userData_.UseContentsSet_SAVE();
  userData_.AbandonRun();
  userData_.StartMenuSet();

  // The run is gone: nothing of it may be touched in the moment before the base appears.
  const Services& services = frame_.services();
  services.front.Stack().Block().routines().After(
      0.1, [&engine = services.engine] { engine.LoadScene("Start"); });
}

}  // namespace happo
