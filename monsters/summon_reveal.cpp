#include "monsters/summon_reveal.h"

#include <cmath>
#include <numbers>

#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "frame/sound.h"

namespace happo {
namespace {

constexpr int BarsPerLeaf = 21;
constexpr float LeafWidth = 450;
constexpr float SlideSeconds = 0.1f;
constexpr float SealSide = 640, RaysSide = 800, PrizeSide = 480;

// The lights are longest in the middle, so that the lit gate is a lens around the seal.
float LightLength(int row) {
  return 0.92f * LeafWidth * std::sin(std::numbers::pi_v<float> * (row + 0.5f) / BarsPerLeaf);
}

}  // namespace

SummontPrefab::SummontPrefab(Node& leaf, float side, int row)
    : bar_(leaf.Stack().Grow()),
      O_Summon_Bar(bar_.Stack().Size(LightLength(row), 14)),
      outside_{side * LeafWidth, 0},
      panel_(bar_, {.outPosition = outside_, .duration = SlideSeconds}) {
  O_Summon_Bar.Anchor(side < 0 ? Align::End : Align::Start, Align::Centre).Offset({side * 8, 0});
}

void SummontPrefab::Reset(Color tint) {
  panel_.PlaceAt(outside_);
  bar_.Box({Mix(theme::Surface, tint, 0.04f), theme::Night, 0, Mix(theme::Night, tint, 0.14f), 2});
  O_Summon_Bar.Box({Mix(tint, White, 0.7f), tint, 7}).Opacity(0.1f);
}

void SummontPrefab::MonsterSummonEffect() {
  O_Summon_Bar.routines().Restart(
      Tween(0.4f, ease::Out, [this](float t) { O_Summon_Bar.Opacity(Lerp(1.f, 0.7f, t)); }));
}

void SummontPrefab::MonsterSummonEffectFalse() {
  O_Summon_Bar.routines().StopAll();
  O_Summon_Bar.Opacity(0.1f);
}

SummonReveal::Pace SummonReveal::PaceFor(float BattleSpeed) {
  if (BattleSpeed == 0.25f) return {0.01f, 0.3f};
  if (BattleSpeed == 0.5f) return {0.02f, 0.6f};
  return Stately;
}

SummonReveal::Prize SummonReveal::MonsterPrize(int kind) {
  return {sprites::MonsterImage(kind), DB::MonsterName[kind], DB::MonsterElement[kind]};
}

SummonReveal::SummonReveal(const Services& services)
    : se_(services.se),
      guard_(services.front.Stack("Reveal").Block().Clip().Hide()),
      playing_(guard_.scheduler()) {
  auto& gate = guard_.Row();
  auto& left = gate.Column().Grow();
  auto& right = gate.Column().Grow();
  for (int row = 0; row < BarsPerLeaf; ++row) {
    O_Summon_Effects.emplace_back(left, -1.f, row);
    O_Summon_Effects.emplace_back(right, 1.f, row);
  }

  rays_ = &guard_.Image("", "Reveal/rays").Size(RaysSide);
  seal_ = &guard_.Image("", "Reveal/seal").Size(SealSide).Box(Flat(theme::Night, SealSide / 2));
  stand_ = &guard_.Column("Prize", theme::Margin).Centre().Pad(32);
  picture_ = &stand_->Image("Picture").Size(PrizeSide);
  auto& title = stand_->Row("", theme::Gap).Justify(Align::Centre);
  element_ = &title.Image("Element").Size(64);
  name_ = &title.Label("Name", theme::Title.Sized(52).Centred()).OneLine();
  flash_ = &guard_.Stack().Box(Flat(White));
}

void SummonReveal::Prepare(Color tint) {
  const Color glow = Mix(tint, White, 0.35f);
  for (SummontPrefab& bar : O_Summon_Effects) bar.Reset(tint);
  rays_->Tint(glow).Hide();
  seal_->Tint(glow).Show();
  stand_->Box(Flat(theme::Night, 72).Rimmed(glow, 8)).Hide();
  flash_->Opacity(0);
}

Routine SummonReveal::Run(Show show) {
  Prepare(show.tint);
  guard_.Show().BringToFront();
  se_.CallSummonSound();

  playing_.Start(Gather(2 * BarsPerLeaf * show.pace.step));
  co_await Sweep(show.pace.step, &SummontPrefab::SlideIn);
  co_await Sweep(show.pace.step, &SummontPrefab::MonsterSummonEffect);
  co_await HoldUp(show.open_view(), show.pace.view);

  if (show.on_burst) show.on_burst();
  se_.CallShakeSound();
  co_await Burst();
  guard_.Hide();
}

// Steps are shorter than a frame at the fastest pace, so a frame does as many pairs as are due.
Routine SummonReveal::Sweep(float step, void (SummontPrefab::*act)()) {
  int row = 0;
  co_await Tween(BarsPerLeaf * step, ease::Linear, [&](float t) {
    for (; row < BarsPerLeaf && row <= static_cast<int>(t * BarsPerLeaf); ++row) {
      (O_Summon_Effects[2 * row].*act)();
      (O_Summon_Effects[2 * row + 1].*act)();
    }
  });
}

// The seal swells and spins ever faster.
Routine SummonReveal::Gather(float seconds) {
  return Tween(seconds, ease::Linear, [this](float t) {
    seal_->Rotate(360 * t * t).Opacity(3 * t - 0.5f);
    seal_->Scale(0.3f + 0.5f * ease::Out(t) + 0.2f * ease::In(t));
  });
}

Routine SummonReveal::HoldUp(Prize prize, float seconds) {
  for (SummontPrefab& bar : O_Summon_Effects) bar.MonsterSummonEffectFalse();
  picture_->SetSprite(prize.sprite);
  element_->Show(prize.element != Element::None);
  if (prize.element != Element::None) element_->SetSprite(sprites::ElementIcon(prize.element));
  name_->SetText(prize.name);
  seal_->Hide();
  rays_->Show().Opacity(1);
  stand_->Show().Opacity(1);
  co_await Tween(seconds, ease::Linear, [this](float t) {
    const float arrival = std::min(1.f, 2.5f * t);
    flash_->Opacity(0.7f * (1 - arrival));
    rays_->Rotate(30 * t).Scale(1 + 1.2f * ease::Out(arrival));
    stand_->Scale(Lerp(0.5f, 1.f, ease::Overshoot(arrival)));
  });
}

Routine SummonReveal::Burst() {
  for (SummontPrefab& bar : O_Summon_Effects) bar.SlideOut();
  co_await Tween(SlideSeconds, ease::Linear, [this](float t) {
    rays_->Opacity(1 - t);
    stand_->Opacity(1 - t).Scale(1 + t / 4);
  });
}

}  // namespace happo
