/*
 * Lays a scrim with a ring of dots over the parent, and runs a wave of brightness and size round
 * the ring. Show starts the fade and the endless Spin, both held in motion_, and Hide stops them.
 */
#include "arena/wait_cover.h"

#include <cmath>
#include <numbers>

namespace happo {
namespace {

constexpr int DotCount = 8;  // one for each way of the labyrinth
constexpr float DotSize = 26, RingRadius = 58;
constexpr float TurnSeconds = 0.9f;

}  // namespace

WaitCover::WaitCover(Node& parent)
    : root_(parent.Stack("Loading").Box(theme::Scrim).Block().Hide()), motion_(parent.scheduler()) {
  auto& window = root_.Column("", theme::Margin).Centre().Width(600).Box(theme::Pane).Pad(48);
  // Dot centres lie 58 from the middle and each dot is 26 wide, so 2 * 58 + 26 = 142 holds the
  // ring whole.
  auto& ring = window.Stack().Height(2 * RingRadius + DotSize);
  for (int i = 0; i < DotCount; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / DotCount;
    dots_.push_back(&ring.Stack().Centre().Size(DotSize).Box(Flat(theme::Gold, DotSize)));
    dots_.back()->Offset(Vec2{std::sin(angle), std::cos(angle)} * RingRadius);
  }
  text_ = &window.Label("Text", theme::Body.Sized(32).Centred()).OneLine();
}

void WaitCover::Show(std::string_view text) {
  text_->SetText(text);
  // A second Show while the cover is up changes only the text; otherwise the fade would start over
  // and another Spin would run beside the first.
  if (root_.shown()) return;
  root_.Show().Opacity(0).BringToFront();
  motion_.Start(FadeTo(root_, 1, 0.2f));
  motion_.Start(Spin());
}

void WaitCover::Hide() {
  motion_.StopAll();
  root_.Hide();
}

Routine WaitCover::Spin() {
  while (true) {
    co_await Tween(TurnSeconds, ease::Linear, [this](float turn) {
      for (float place = 0; Node * dot : dots_) {
        // How far the dot trails the lead, as a share of a turn. The + 1 keeps fmod's argument
        // positive: at turn 0.25, dot 2 gives 0 and is at full strength, while dot 3 gives 0.875
        // and has an opacity of about 0.26.
        const float behind = std::fmod(turn - place++ / DotCount + 1, 1.f);
        dot->Opacity(1 - 0.85f * behind).Scale(1 - 0.45f * behind);
      }
    });
  }
}

}  // namespace happo
