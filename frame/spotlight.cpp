/*
 * Puts a hidden ring on each added widget, pulses the rings while they are shown, and works out
 * the rectangle that the visible ones span. The spotlight keeps only a pointer to the rings and
 * asks for their span afresh at each paint, so they must stay alive until Spare is given something
 * else.
 */
#include "frame/spotlight.h"

#include "platform/brush.h"
#include "platform/theme.h"
#include "platform/tween.h"

namespace happo {
namespace {

constexpr BoxStyle Ring = Flat({}, theme::Corner).Rimmed(theme::Diamond, 6);
constexpr BoxStyle Shade = Flat(theme::Night.Faded(0.62f));
constexpr BoxStyle Veil = Flat(theme::Night.Faded(0.2f));  // while the whole screen is the subject
constexpr float PulseSeconds = 0.55f;

Routine Pulse(Node& ring) {
  for (;;) {
    co_await FadeTo(ring, 0.35f, PulseSeconds);
    co_await FadeTo(ring, 1, PulseSeconds);
  }
}

Rect Union(Rect a, Rect b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  // The result also covers the space between the two: x from 0 to 10 and from 30 to 50 gives a
  // width of 50.
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

}  // namespace

void Rings::Add(Node& target) {
  rings_.push_back(&target.Stack("Highlight").Float().Box(Ring).Hide());
}

void Rings::Show(bool shown) {
  for (Node* ring : rings_) {
    // A ring already in the wanted state is left alone, so that its pulse does not start over.
    if (ring->shown() == shown) continue;
    ring->Show(shown).routines().StopAll();
    if (!shown) continue;
    ring->BringToFront();
    ring->routines().Start(Pulse(*ring));
  }
}

std::optional<Rect> Rings::Span() const {
  std::optional<Rect> span;
  for (const Node* ring : rings_) {
    const Rect rect = ring->CanvasRect();  // empty until its screen is first laid out
    // The first ring is joined with itself, so the span starts from that ring and not from the
    // canvas origin.
    if (ring->IsVisible() && rect.height > 0) span = Union(span.value_or(rect), rect);
  }
  return span;
}

void Spotlight::Spare(const Rings* rings) {
  spared_ = rings;
  NeedsPaint();
}

void Spotlight::Paint(Brush& brush) const {
  const Rect all = frame();
  const std::optional<Rect> spared = spared_ ? spared_->Span() : std::nullopt;
  if (!spared) return brush.Box(all, Veil);

  // Cut to the frame, because a ring reaching past an edge would give one of the boxes below a
  // negative size.
  const Rect lit = spared->Intersection(all);
  // The boxes above and below take the full width and those at the sides only the lit height, so
  // no two overlap and shade a place twice.
  brush.Box({all.x, lit.top(), all.width, all.top() - lit.top()}, Shade);
  brush.Box({all.x, all.y, all.width, lit.y - all.y}, Shade);
  brush.Box({all.x, lit.y, lit.x - all.x, lit.height}, Shade);
  brush.Box({lit.right(), lit.y, all.right() - lit.right(), lit.height}, Shade);
}

}  // namespace happo
