/*
 * Plays the band that opens a battle or calls its outcome, with scrim, emblem, flames and shaking.
 * Play is the one entry: it dresses the band for the kind, slides it in, strikes and burns, then
 * leaves. Side movements run on motion_ while Play itself keeps the time with its waits, so the
 * lengths of those waits and of the tweens belong together.
 */
#include "battle/banner.h"

#include <cmath>

#include "battle/rules/battle_state.h"
#include "catalogue/codes.h"
#include "frame/sound.h"

namespace happo {
namespace {

constexpr float Away = 1200;
constexpr float BandHeight = 330;
constexpr int FlameCount = 22;

struct Look {
  std::string_view title, emblem;
  Color light, deep;
};

// clang-format off
constexpr Look Looks[] = {
    {"BATTLE START", "Icon/swords", Rgb(0xffd07a), Rgb(0x4b2f96)},
    {"BOSS BATTLE",  "Icon/crown",  Rgb(0xff7a5c), Rgb(0x7a1224)},
    {"VICTORY",      "Icon/trophy", Rgb(0xffdf94), Rgb(0x9a6410)},
    {"DRAW",         "Icon/flag",   Rgb(0xa8ecff), Rgb(0x1f4a80)},
    {"DEFEAT",       "Icon/skull",  Rgb(0xb9a8f0), Rgb(0x2a2046)},
};
// clang-format on

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

Banner::Banner(Node& parent, Node& Ancur, SE& se)
    : Ancur_(Ancur),
      se_(se),
      root_(parent.Stack("Banner").Hide()),
      scrim_(root_.Stack().Box(Flat(theme::Night.Faded(0.6f)))),
      StartEffectFire(root_.Stack().Clip()),
      band_(root_.Column().Height(BandHeight)),
      slide_(band_, {.outPosition = {Away, 0}, .duration = 0.2f}),
      motion_(parent.scheduler()) {
  edges_[0] = &band_.Stack().Height(6);
  strip_ = &band_.Column().Grow().Justify(Align::Centre).Pad(theme::Margin, 0);
  edges_[1] = &band_.Stack().Height(6);
  emblem_ = &strip_->Image("Emblem");
  title_ = &strip_->Label("Title", theme::Display).OneLine();
  note_ = &strip_->Column("TimeUp").Pad(0, 4);
  note_->Label("", theme::Heading.Centred().In(theme::Gold).Outlined(3, theme::Night), "時間切れ")
      .OneLine();
  note_
      ->Label("", theme::Body.Centred().Outlined(3, theme::Night),
              Cat(RoundLimit, "ラウンドで決着がつきませんでした"))
      .OneLine();
  for (int i = 0; i < FlameCount; ++i)
    flames_.push_back(&StartEffectFire.Image("", "Icon/flame").Size(150));
}

Routine Banner::Play(Kind kind, bool time_ran_out) {
  // Play ends while Leave is still running. If the next banner came within those 0.2 seconds, the
  // old Leave would hide root_ under it.
  motion_.StopAll();
  Dress(kind);
  note_->Show(time_ran_out);
  emblem_->Height(time_ran_out ? 100 : 136);
  root_.Show();
  StartEffectFire.Hide();
  motion_.Start(FadeTo(scrim_.Opacity(0), 1, 0.2f));
  // It enters from -1200 and leaves for outPosition at +1200, so the band crosses the screen in
  // one direction.
  slide_.PlaceAt({-Away, 0});
  slide_.SlideIn();
  // As long as slide_ takes, so that the strike falls when the band arrives.
  co_await Seconds{0.2};
  Strike();
  motion_.Start(Burn());
  co_await Seconds{1};
  if (kind != Kind::StartEffect && kind != Kind::BossEffect) Strike();
  motion_.Restart(Leave());
}

void Banner::Dress(Kind kind) {
  // Looks is indexed by the kind, so its rows must keep the order of Banner::Kind: DrawEffect is 3
  // and finds "DRAW".
  const Look& look = Looks[Code(kind)];
  strip_->Box({Mix(look.deep, theme::Night, 0.75f), look.deep});
  for (Node* edge : edges_) edge->Box(Flat(look.light));
  emblem_->SetSprite(look.emblem).Tint(look.light);
  title_->SetText(look.title)
      .SetStyle(theme::Display.Sized(92).In(White).Outlined(7, theme::Night));
  for (std::size_t i = 0; i < flames_.size(); ++i)
    flames_[i]->Tint(Mix(look.light, look.deep, i % 3 * 0.12f));
}

void Banner::Strike() {
  Shake(Ancur_);
  se_.CallShakeSound();
}

// Flames leap up from behind the band. Their places are spread by irrational steps rather than by
// chance.
Routine Banner::Burn() {
  StartEffectFire.Show();
  co_await Tween(1, ease::Linear, [this](float t) {
    emblem_->Scale(Lerp(1.7f, 1.f, ease::Out(std::min(t * 4, 1.f))));
    for (std::size_t i = 0; i < flames_.size(); ++i) {
      const float x = (Fraction(i * 0.618f) - 0.5f) * 740;
      // A flame's age runs from 0 to 1 and starts over, 1.6 times in the second. Flame 1 at t =
      // 0.5 has 0.8 + 0.414 = 1.214, so age 0.214. Opacity is at most 1 - age, which hides the
      // jump back to the start.
      const float age = Fraction(t * 1.6f + i * 0.414f);
      flames_[i]
          ->Offset({x, BandHeight / 2 - 30 + age * 260})
          .Scale(1.05f - age * 0.8f)
          .Opacity(std::min(t * 6, 1 - age));
    }
  });
}

Routine Banner::Leave() {
  StartEffectFire.Hide();
  slide_.SlideOut();
  co_await FadeTo(scrim_, 0, 0.2f);
  root_.Hide();
}

}  // namespace happo
