/*
 * Builds the screen that offers the beaten enemies as recruits and carries the player's answer
 * into the save data. OpneBattleResult fills the cards and raises the frame's Checking_EnemyFlag,
 * which turns calls for the map into calls for this screen. Recruiting passes through a
 * confirmation question, while skipping does not; both end in Solicitation, which lowers the flag,
 * saves the run and calls on_decided_.
 */
#include "dungeon/battle_result.h"

#include "dungeon/rules/rooms.h"
#include "frame/tutorial_controller.h"
#include "monsters/monster_menu.h"
#include "savedata/user_data.h"

namespace happo {

BattleResult::BattleResult(DungeonFrame& frame, TutorialController& tutorial, MonsterMenu& monsters,
                           std::function<void()> on_decided)
    : frame_(frame),
      userData_(frame.services().userData),
      on_decided_(std::move(on_decided)),
      O_SolicitationCheck(frame.services(), "RecruitCheck", "仲間にする") {
  Node& screen = frame.AddScreen(DungeonScreen::BattleResult, "Recruits");
  auto& offer = screen.Column("", theme::Margin).Grow().Justify(Align::Centre);
  // Takes what a tall screen leaves over the cards, and nothing on a short one.
  offer.Image("", "Icon/sparkles")
      .Tint(theme::Gold)
      .Grow()
      .Pad(theme::Margin)
      .AtMost(theme::LargestEmblem);
  offer.Label("Title", theme::Title.In(theme::Gold).Centred(), "仲間になりたがっている！");
  offer.Label("Hint", theme::Body.Centred(), "迎えられるのは1体だけです");

  auto& cards = offer.Row("", theme::Gap);
  for (int enemy = 0; enemy < PartySize; ++enemy) {
    // `card` points into a vector that may move its elements at the next emplace_back, so it is
    // used only within this pass. The callbacks capture the slot number by value instead.
    MonsterFlame& card = O_BattleResultMonsterFlame.emplace_back(
        cards, Cat(enemy), [&monsters, enemy] { monsters.EnemyOpneInfo(enemy); },
        [&monsters, enemy] { monsters.EnemyOpneDNA(enemy); });
    O_SolicitationButton.push_back(
        &card.AddAction("Recruit", "仲間にする", [this, enemy] { SolicitationCheckOpne(enemy); }));
  }
  tutorial.PointAt(Highlight::Recruits, cards);
  O_BattleResult_Atention = &offer.Label(
      "Full", theme::Body.In(theme::Alarm).Centred(),
      "所持可能モンスターの上限です\n迎えるには、手持ちのモンスターを破棄してください");

  auto& ways = screen.Row("", theme::Gap).Height(theme::MainHeight);
  ways.Button("Monsters", "手持ちを見る", theme::Secondary, [&monsters] { monsters.OpneForm(); })
      .SetIcon("Icon/monster")
      .Grow();
  auto& skip = ways.Button("Skip", "スキップ", theme::Secondary, [this] { Solicitation_Skip(); });
  tutorial.PointAt(Highlight::SkipRecruits, skip.Grow());
}

// Refills the cards made in the constructor from the current save data, so it must run after the
// enemies have been stored there.
void BattleResult::OpneBattleResult() {
  for (int enemy = 0; enemy < PartySize; ++enemy) {
    O_BattleResultMonsterFlame[enemy].IsntatnEnemyMonsterData(userData_, enemy);
  }
  // Stays set until Solicitation clears it, so the player can look at other screens and a return
  // to the map still leads back to the undecided offer.
  frame_.Checking_EnemyFlag = true;
  frame_.CallScreen(DungeonScreen::BattleResult);
}

// One reading of the roster drives both the notice and the buttons, so they swap places. It has to
// run again after the roster changes, for example when a monster has been discarded.
void BattleResult::ShowRoom() {
  const bool full = userData_.RosterIsFull();
  O_BattleResult_Atention->Show(full);
  for (Button* button : O_SolicitationButton) button->Show(!full);
}

void BattleResult::SolicitationCheckOpne(int enemy) {
  // The monster's number serves only the question's picture and name; the answer passes on the
  // slot, which is what Recruit takes.
  const int kind = userData_.EM_ID[enemy];
  O_SolicitationCheck.Ask(kind, Cat(DB::MonsterName[kind], "を仲間にしますか？"),
                          [this, enemy] { Solicitation(enemy); });
}

// `enemy` is a slot from 0 to PartySize - 1, or EmptyMarker when the player skips.
void BattleResult::Solicitation(int enemy) {
  Recruit(userData_, enemy);
  // Must come before on_decided_: with the flag still set, a call for the map from there would
  // open this screen again.
  frame_.Checking_EnemyFlag = false;
  frame_.SaveRun();
  on_decided_();
}

}  // namespace happo
