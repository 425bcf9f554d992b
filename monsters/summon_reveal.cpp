/*
 * Plays the reveal of a prize behind a gate of two leaves, each made of thin bars. Play stores the
 * show and starts Run, which slides the bars in, lights them, shows the prize for a while and then
 * slides the bars out. Gather runs beside the first two steps on the same scheduler, so that
 * stopping it stops both. A tap anywhere calls Skip, which cuts the sequence short but still opens
 * the prize and calls End. The show and the opened_ flag are the state that both paths share.
 */
#include "monsters/summon_reveal.h"

#include <algorithm>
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
constexpr int Rarest = 2;  // of the catalogue's rarities, those that earn a rare reveal
constexpr float FlashPeak = 0.55f;

// Rises over the last fifth of the build-up.
float Flare(float t) {
  // Gives 0 up to t = 0.8, 0.25 at 0.9 and 1 at the end; the square makes it start gently.
  const float rise = std::clamp((t - 0.8f) / 0.2f, 0.f, 1.f);
  return rise * rise;
}

// The lights are longest in the middle, so that the lit gate is a lens around the seal.
float LightLength(int row) {
  // The half centres each light in its row, which keeps the lens symmetric and its ends above
  // zero: row 10 gets the full 414, rows 0 and 20 about 31 each.
  return 0.92f * LeafWidth * std::sin(std::numbers::pi_v<float> * (row + 0.5f) / BarsPerLeaf);
}

}  // namespace

// `side` is -1 for the left leaf and 1 for the right. It sends the bar out to its own side and
// anchors the light to the edge where the leaves meet, 8 short of the seam.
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
  // A fade that is still running would overwrite the dim opacity on its next frame.
  O_Summon_Bar.routines().StopAll();
  O_Summon_Bar.Opacity(0.1f);
}

// Exact comparison works because 0.25 and 0.5 have exact float values. Any other speed gets the
// slow pace.
SummonReveal::Pace SummonReveal::PaceFor(float BattleSpeed) {
  if (BattleSpeed == 0.25f) return {0.01f, 0.3f};
  if (BattleSpeed == 0.5f) return {0.02f, 0.6f};
  return Stately;
}

SummonReveal::Prize SummonReveal::MonsterPrize(int kind) {
  // Fusion-only wins over rare. The catalogue test comes before the rarity lookup, so a kind
  // outside the catalogue never indexes that table. A lower number is rarer.
  const std::string_view badge = IsFusionOnly(kind) ? "配合限定"
                                 : IsCatalogueMonster(kind) && DB::MonsterRarity[kind] <= Rarest
                                     ? "レア"
                                     : "";
  return {sprites::MonsterImage(kind), DB::MonsterName[kind], DB::MonsterElement[kind], badge};
}

SummonReveal::SummonReveal(const Services& services)
    : se_(services.se),
      guard_(services.front.Stack("Reveal").Block().Clip().Hide()),
      playing_(guard_.scheduler()) {
  guard_.OnTap([this] { Skip(); });
  auto& gate = guard_.Row();
  auto& left = gate.Column().Grow();
  auto& right = gate.Column().Grow();
  for (int row = 0; row < BarsPerLeaf; ++row) {
    // Left and right alternate, so the pair of a row lies at 2 * row and 2 * row + 1; Sweep relies
    // on this.
    O_Summon_Effects.emplace_back(left, -1.f, row);
    O_Summon_Effects.emplace_back(right, 1.f, row);
  }

  rays_ = &guard_.Image("", "Reveal/rays").Size(RaysSide);
  halo_ = &guard_.Image("", "Reveal/rays").Size(RaysSide).Mirror(true);
  seal_ = &guard_.Image("", "Reveal/seal").Size(SealSide).Box(Flat(theme::Night, SealSide / 2));
  // The flash lies under the prize, so that the prize lands in its own colours.
  flash_ = &guard_.Stack();
  stand_ = &guard_.Column("Prize", theme::Margin).Centre().Pad(32);
  badge_ = &stand_->Label("Badge", theme::Heading.In(theme::Night).Centred()).OneLine();
  badge_->Box(Flat(theme::Gold, theme::Corner)).Pad(theme::Margin, 4);
  picture_ = &stand_->Image("Picture").Size(PrizeSide);
  auto& title = stand_->Row("", theme::Gap).Justify(Align::Centre);
  element_ = &title.Image("Element").Size(64);
  name_ = &title.Label("Name", theme::Title.Sized(52).Centred()).OneLine();
}

void SummonReveal::Play(Show show) {
  // Kept in a member, because Run and its tweens go on reading it over many frames after Play has
  // returned.
  show_ = std::move(show);
  opened_ = false;
  playing_.Restart(Run());
}

void SummonReveal::Skip() {
  if (!guard_.shown()) return;
  // Stops the sequence first, so that Run cannot resume behind the steps below. Open then makes
  // sure that open_view is called even if the tap came before the prize had landed.
  playing_.StopAll();
  Open();
  for (SummontPrefab& bar : O_Summon_Effects) bar.Reset(show_.tint);
  End();
  guard_.Hide();
}

// Undoes what the last reveal left behind, whether it ended or was skipped: moved bars, a hidden
// seal, scaled and faded layers. The halo stays hidden unless the prize is rare, so later tweens
// may set its opacity regardless.
void SummonReveal::Prepare(const Show& show) {
  const Color glow = Mix(show.tint, White, 0.35f);
  for (SummontPrefab& bar : O_Summon_Effects) bar.Reset(show.tint);
  rays_->Tint(glow).Opacity(0).Scale(1).Show();
  halo_->Tint(Mix(theme::Gold, White, 0.3f)).Opacity(0).Show(show.rare);
  seal_->Tint(glow).Opacity(0).Show();
  flash_->Box(Flat(Mix(glow, White, 0.5f)));
  stand_->Box(Flat(theme::Night, 72).Rimmed(glow, 8)).Hide();
  flash_->Opacity(0);
}

Routine SummonReveal::Run() {
  Prepare(show_);
  guard_.Show().BringToFront();
  se_.CallSummonSound();

  // Started and not awaited, so it runs alongside the two sweeps and lasts as long as both: at a
  // step of 0.02 that is 42 * 0.02 = 0.84 seconds, with the lights beginning at its half.
  playing_.Start(Gather(2 * BarsPerLeaf * show_.pace.step));
  co_await Sweep(show_.pace.step, &SummontPrefab::SlideIn);
  co_await Sweep(show_.pace.step, &SummontPrefab::MonsterSummonEffect);
  co_await HoldUp(show_.pace.view);

  // Comes before Burst, so that whatever on_burst sets up is in place before the bars slide away.
  End();
  co_await Burst();
  guard_.Hide();
}

// Steps are shorter than a frame at the fastest pace, so a frame does as many pairs as are due.
Routine SummonReveal::Sweep(float step, void (SummontPrefab::*act)()) {
  int row = 0;
  co_await Tween(BarsPerLeaf * step, ease::Linear, [&](float t) {
    // `row` outlives the frames, so each pair is acted on once. At t = 0.5 the limit is 10, and
    // rows 0 to 10 are done; at t = 1 it would be 21, which the first test stops.
    for (; row < BarsPerLeaf && row <= static_cast<int>(t * BarsPerLeaf); ++row) {
      (O_Summon_Effects[2 * row].*act)();
      (O_Summon_Effects[2 * row + 1].*act)();
    }
  });
}

// The seal swells and spins ever faster, light gathers round it, and it flares as the gate is lit.
// A rare prize spins it faster still, inside a second, golden ring of light.
Routine SummonReveal::Gather(float seconds) {
  const float spin = show_.rare ? 600 : 360;
  return Tween(seconds, ease::Linear, [this, spin](float t) {
    // The square makes the spin speed up: a rare seal has turned 150 of its 600 degrees at half
    // time. Its opacity passes 0 at a sixth of the time and 1 at half.
    seal_->Rotate(spin * t * t).Opacity(3 * t - 0.5f);
    seal_->Scale(0.3f + 0.5f * ease::Out(t) + 0.2f * ease::In(t) + 0.15f * Flare(t));
    rays_->Opacity(0.6f * std::clamp((t - 0.3f) / 0.7f, 0.f, 1.f)).Rotate(-40 * t);
    rays_->Scale(0.6f + 0.5f * t);
    if (show_.rare) {
      // Beats five times over the build-up, whatever its length.
      const float beat = 0.5f + 0.5f * std::sin(t * std::numbers::pi_v<float> * 10);
      halo_->Opacity(t * (0.4f + 0.6f * beat)).Rotate(90 * t).Scale(0.8f + 0.6f * t);
    }
    flash_->Opacity(FlashPeak * Flare(t));
  });
}

void SummonReveal::Open() {
  // Land and Skip both come here, and a tap after the landing must not call open_view again.
  if (std::exchange(opened_, true)) return;
  const Prize prize = show_.open_view();
  picture_->SetSprite(prize.sprite);
  element_->Show(prize.element != Element::None);
  if (prize.element != Element::None) element_->SetSprite(sprites::ElementIcon(prize.element));
  name_->SetText(prize.name);
  badge_->SetText(prize.badge).Show(!prize.badge.empty());
}

void SummonReveal::Land() {
  for (SummontPrefab& bar : O_Summon_Effects) bar.MonsterSummonEffectFalse();
  Open();
  seal_->Hide();
  rays_->Opacity(1);
  stand_->Show().Opacity(1).Scale(1);
}

Routine SummonReveal::HoldUp(float seconds) {
  Land();
  co_await Tween(seconds, ease::Linear, [this](float t) {
    // The prize has landed at t = 0.4, and the flash is gone at 0.2. For a view of 0.3 seconds
    // that is 0.12 and 0.06 seconds; for the rest the prize stands still while the rays turn.
    const float arrival = std::min(1.f, 2.5f * t);
    flash_->Opacity(FlashPeak * (1 - std::min(1.f, 2 * arrival)));
    // The scales start at 1.1 here and at 1.4 for the halo, where Gather ended, so that neither
    // jumps in size.
    rays_->Rotate(30 * t).Scale(1.1f + 1.1f * ease::Out(arrival));
    halo_->Rotate(90 - 45 * t).Scale(1.4f + 0.8f * ease::Out(arrival)).Opacity(1);
    stand_->Scale(Lerp(0.6f, 1.f, ease::Overshoot(arrival)));
  });
}

void SummonReveal::End() {
  if (show_.on_burst) show_.on_burst();
  se_.CallShakeSound();
}

Routine SummonReveal::Burst() {
  // All the bars leave at once, each taking SlideSeconds, so the fade below ends together with
  // them.
  for (SummontPrefab& bar : O_Summon_Effects) bar.SlideOut();
  co_await Tween(SlideSeconds, ease::Linear, [this](float t) {
    rays_->Opacity(1 - t);
    halo_->Opacity(1 - t);
    stand_->Opacity(1 - t).Scale(1 + t / 4);
  });
}

}  // namespace happo
