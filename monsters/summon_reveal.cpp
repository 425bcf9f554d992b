#include "monsters/summon_reveal.h"

#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "frame/sound.h"

namespace happo {
namespace {

constexpr int BarsPerLeaf = 21;
constexpr float LeafWidth = 460;  // a little over half the canvas
constexpr float SlideSeconds = 0.1f;
constexpr float SealSide = 420, PrizeSide = 480;

}  // namespace

SummontPrefab::SummontPrefab(Node& leaf, float side)
    : bar_(leaf.Stack().Grow().Pad(12, 14)),
      O_Summon_Bar(bar_.Stack()),
      outside_{side * LeafWidth, 0},
      panel_(bar_, {.outPosition = outside_, .duration = SlideSeconds}) {}

void SummontPrefab::Reset(Color tint) {
  panel_.PlaceAt(outside_);
  bar_.Box({Mix(theme::Surface, tint, 0.16f), theme::Night, 0, Mix(theme::Night, tint, 0.35f), 2});
  O_Summon_Bar.Box({Mix(tint, White, 0.6f), tint, 12}).Opacity(0);
}

void SummontPrefab::MonsterSummonEffect() {
  O_Summon_Bar.routines().Restart(
      Tween(0.4f, ease::Out, [this](float t) { O_Summon_Bar.Opacity(Lerp(1.f, 0.45f, t)); }));
}

SummonReveal::Pace SummonReveal::PaceFor(float BattleSpeed) {
  if (BattleSpeed == 0.25f) return {0.01f, 0.3f};
  if (BattleSpeed == 0.5f) return {0.02f, 0.6f};
  return Stately;
}

SummonReveal::Prize SummonReveal::MonsterPrize(int kind) {
  return {sprites::MonsterImage(kind), DB::MonsterName[kind]};
}

SummonReveal::SummonReveal(const Services& services)
    : se_(services.se),
      guard_(services.front.Stack("Reveal").Block().Clip().Hide()),
      playing_(guard_.scheduler()) {
  auto& gate = guard_.Row();
  auto& left = gate.Column().Grow();
  auto& right = gate.Column().Grow();
  for (int i = 0; i < BarsPerLeaf; ++i) {
    O_Summon_Effects_L.emplace_back(left, -1.f);
    O_Summon_Effects_R.emplace_back(right, 1.f);
  }

  seal_ = &guard_.Stack().Size(SealSide).Pad(48);
  portal_ = &seal_->Image("", "Icon/portal");

  stand_ = &guard_.Column("Prize", theme::Margin).Centre().Pad(48);
  picture_ = &stand_->Image("Picture").Size(PrizeSide);
  name_ = &stand_->Label("Name", theme::Title.Sized(52).Centred()).OneLine();

  flash_ = &guard_.Stack().Box(Flat(White));
}

Routine SummonReveal::Run(Show show) {
  const Color glow = Mix(show.tint, White, 0.35f);
  for (auto* leaf : {&O_Summon_Effects_L, &O_Summon_Effects_R}) {
    for (SummontPrefab& bar : *leaf) bar.Reset(show.tint);
  }
  seal_->Box(Flat(theme::Night, SealSide / 2).Rimmed(glow, 10)).Show();
  portal_->Tint(glow);
  stand_->Box(Flat(theme::Night, 48).Rimmed(glow, 8)).Hide();
  flash_->Opacity(0);
  guard_.Show().BringToFront();
  se_.CallSummonSound();

  playing_.Start(Gather(2 * BarsPerLeaf * show.pace.step));
  co_await Sweep(show.pace.step, &SummontPrefab::SlideIn);
  co_await Sweep(show.pace.step, &SummontPrefab::MonsterSummonEffect);
  co_await HoldUp(show.open_view(), show.pace.view);

  for (auto* leaf : {&O_Summon_Effects_L, &O_Summon_Effects_R}) {
    for (SummontPrefab& bar : *leaf) bar.SlideOut();
  }
  if (show.on_burst) show.on_burst();
  se_.CallShakeSound();
  co_await Tween(SlideSeconds, ease::Linear,
                 [this](float t) { stand_->Opacity(1 - t).Scale(1 + t / 4); });
  guard_.Hide();
}

// Steps are shorter than a frame at the fastest pace, so a frame does as many pairs as are due.
Routine SummonReveal::Sweep(float step, void (SummontPrefab::*act)()) {
  int done = 0;
  co_await Tween(BarsPerLeaf * step, ease::Linear, [&](float t) {
    for (; done < BarsPerLeaf && done <= static_cast<int>(t * BarsPerLeaf); ++done) {
      (O_Summon_Effects_L[done].*act)();
      (O_Summon_Effects_R[done].*act)();
    }
  });
}

// The seal swells and spins ever faster.
Routine SummonReveal::Gather(float seconds) {
  return Tween(seconds, ease::Linear, [this](float t) {
    seal_->Opacity(3 * t).Scale(0.4f + 0.6f * ease::Out(t) + 0.25f * ease::In(t));
    portal_->Rotate(540 * t * t);
  });
}

Routine SummonReveal::HoldUp(Prize prize, float seconds) {
  picture_->SetSprite(prize.sprite);
  name_->SetText(prize.name);
  seal_->Hide();
  stand_->Show().Opacity(1);
  co_await Tween(seconds, ease::Linear, [this](float t) {
    const float arrival = std::min(1.f, 2.5f * t);
    flash_->Opacity(0.7f * (1 - arrival));
    stand_->Scale(Lerp(0.5f, 1.f, ease::Overshoot(arrival)));
  });
}

}  // namespace happo
