#include "battle/screen/floating_texts.h"

#include "battle/screen/log_texts.h"

namespace happo {
namespace {

constexpr int MaxPerRound = 19;
constexpr float Rise = 36;

// The texts of one action take these places in turn, so that each can be read. Only short ones fit off the middle.
constexpr std::array<Vec2, 7> Places{{{0, 28}, {-52, -24}, {52, 80}, {52, -76}, {60, -24}, {-56, 80}, {-56, -76}}};
constexpr std::size_t LongestOffCentre = 4;

Routine Float(Label& label, Vec2 place) {
  co_await Tween(0.18f, ease::Overshoot, [&](float t) { label.Offset(place).Scale(Lerp(0.4f, 1.f, t)); });
  co_await Seconds{0.52};
  co_await Tween(1.3f, ease::Out, [&](float t) { label.Offset(place + Vec2{0, Rise * t}).Opacity(1 - t); });
  label.Remove();
}

}  // namespace

void FloatingTexts::InstantText(const LogEntry& entry) {
  const std::string text = FloatingText(entry);
  if (text.empty() || LogCount == MaxPerRound) return;
  ++LogCount;
  if (const double now = layer_.scheduler().now(); std::exchange(moment_, now) != now) {
    at_that_moment_ = 0;
    for (const auto& older : layer_.children()) older->Hide();
  }
  Vec2 place = Places[at_that_moment_++ % Places.size()];
  if (text.size() > LongestOffCentre) place.x = 0;

  const bool damage = entry.type == DmageType::Damage;
  const TextStyle style = theme::Display.Sized(damage ? 68 : 42).In(ColorOf(entry.type)).Outlined(damage ? 7 : 6);
  auto& label = layer_.Label("Text", style, text).OneLine().Centre();
  label.routines().Start(Float(label, place));
}

}  // namespace happo
