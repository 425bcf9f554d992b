#include "battle/screen/floating_texts.h"

#include "battle/screen/log_texts.h"

namespace happo {
namespace {

constexpr int MaxPerRound = 19;
constexpr float Rise = 36;

// The texts of one action take these heights in turn, so that each can be read. Short ones also
// stagger sideways.
constexpr std::array<float, 5> Lanes{12, -42, 66, -96, 120};
constexpr std::size_t LongestStaggered = 3;
constexpr float Stagger = 56;

Routine Float(Label& label, Vec2 place) {
  co_await Tween(0.18f, ease::Overshoot,
                 [&](float t) { label.Offset(place).Scale(Lerp(0.4f, 1.f, t)); });
  co_await Seconds{0.32};
  co_await Tween(1.5f, ease::Out, [&](float t) {
    label.Offset(place + Vec2{0, Rise * t}).Opacity(1 - t);
  });
  label.Remove();
}

}  // namespace

void FloatingTexts::InstantText(const LogEntry& entry) {
  const std::string text = FloatingText(entry);
  if (text.empty() || LogCount == MaxPerRound) return;
  ++LogCount;
  // A new action over the same battler wipes the last one's texts.
  if (const double now = layer_.scheduler().now(); std::exchange(moment_, now) != now) {
    at_that_moment_ = 0;
    for (const auto& older : layer_.children()) older->Hide();
  }
  const std::size_t turn = at_that_moment_++;
  Vec2 place{0, Lanes[turn % Lanes.size()]};
  if (text.size() <= LongestStaggered) {
    if (turn > 0) place.x = turn % 2 == 0 ? Stagger : -Stagger;
  } else if (turn >= Lanes.size()) {
    layer_.children().last(Lanes.size()).front()->Hide();  // the one in this lane
  }

  const bool damage = entry.type == DmageType::Damage;
  const TextStyle style =
      theme::Display.Sized(damage ? 68 : 42).In(ColorOf(entry.type)).Outlined(damage ? 7 : 6);
  auto& label = layer_.Label("Text", style, text).OneLine().Centre();
  label.routines().Start(Float(label, place));
}

}  // namespace happo
