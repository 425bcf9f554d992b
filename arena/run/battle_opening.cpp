/*
 * Plays the introduction to an arena battle over a curtain in front of the battle's screen. Fill
 * sets the texts from the saved step, then the cards slide in, Clash brings them together, the
 * stakes replace the "VS", and the curtain fades before the battle is started. The nodes are built
 * once and reused for each battle, so every showing first resets what the last one changed.
 */
#include "arena/run/battle_opening.h"

#include "arena/rules/rate_run.h"
#include "arena/rules/rating.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr Color EnemyColor = Rgb(0xe8465a), OwnColor = Rgb(0x3f8cf0);

// The empty arena, which hides the battle's screen until the players have been presented.
Node& AddCurtain(Node& parent) {
  auto& curtain = parent.Stack("Versus").Box(theme::Sky).Block().Hide();
  curtain.Image("", "Backdrop/arena").Cover();
  curtain.Stack().Box(Flat(theme::Night.Faded(0.45f)));
  return curtain;
}

}  // namespace

BattleOpening::BattleOpening(const Services& services)
    : userData_(services.userData),
      se_(services.se),
      root_(AddCurtain(services.front)),
      column_(AddScreen(root_, "").Justify(Align::Centre)),
      heading_(column_.Label("Step", theme::Title.Centred().In(theme::Gold))),
      EnemyProfPanel(column_, "Enemy", EnemyColor, +1),
      middle_(column_.Stack().Height(220)),
      MyProfPanel(column_, "Own", OwnColor, -1),
      sequence_(root_.scheduler()) {
  // The stakes and the "VS" share one fixed-height space, so they take turns: Fill hides both,
  // Clash shows the "VS", and the routine then swaps them.
  stakes_ = &middle_.Label("Stakes", theme::Title.Centred()).OneLine();
  VS = &middle_.Label("VS", theme::Display.Sized(150).Outlined(10, Rgb(0x7a1224)), "VS").OneLine();
  flash_ = &root_.Stack().Box(Flat(White)).Opacity(0);
}

// The callback is taken by value so that the coroutine keeps its own copy across the waits; a
// reference could outlive what it refers to.
Routine BattleOpening::ArenaBattleStartEffect(std::function<void()> start) {
  Fill();
  // The last showing ended faded to 0, so the opacity must be restored as well.
  root_.Show().Opacity(1);
  co_await Seconds{0.5};
  EnemyProfPanel.panel().SlideIn();
  MyProfPanel.panel().SlideIn();
  co_await Seconds{0.2};
  Clash();
  co_await Seconds{1};
  VS->Hide();
  stakes_->Show();
  co_await Seconds{1};
  EnemyProfPanel.panel().SlideOut();
  MyProfPanel.panel().SlideOut();
  co_await FadeTo(root_, 0, 0.5f);
  root_.Hide();
  start();
}

void BattleOpening::Fill() {
  const int step = userData_.ArenaBattleStep;
  const ClassMatchUserData enemy = GetMachList(userData_, step);
  // Steps count from 0: step 0 is headed as battle 1, and step 4 of five as the final one.
  heading_.SetText(step + 1 == ArenaBattleCount ? "最終戦" : Cat("第 ", step + 1, " 戦目"));
  EnemyProfPanel.Fill(enemy);
  MyProfPanel.Fill(OwnMatchData(userData_));

  // With an own rating of 1000 against 1100, this gives "+15" for a win and "-5" for a loss.
  const auto worth = [&](ArenaOutcome outcome) {
    return SignedText(RateMath(userData_.ArenaRating, enemy.Rate, outcome));
  };
  stakes_->SetText(Cat("勝てば <color=#6fe08a>", worth(ArenaOutcome::Win),
                       "</color>　　負ければ <color=#ff6b6b>", worth(ArenaOutcome::Loss),
                       "</color>"));
  stakes_->Hide();
  VS->Hide();
}

void BattleOpening::Clash() {
  Shake(EnemyProfPanel.panel().node());
  Shake(MyProfPanel.panel().node());
  se_.CallShakeSound();
  sequence_.Start(ScaleTo(VS->Show().Scale(3), 1, 0.22f));
  sequence_.Start(FadeTo(flash_->Opacity(0.35f), 0, 0.3f));
}

}  // namespace happo
