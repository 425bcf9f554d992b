/*
 * Turns a swipe on the list or a press of an arrow into a step of -1 or +1 for one callback, and
 * draws a dot for each page. The pager keeps no page number: the owner works out the new page from
 * the step and calls ShowPage to light its dot.
 */
#include "frame/pager.h"

#include <cmath>

#include "platform/widgets.h"

namespace happo {

void Flick(Node& list, std::function<void(int step)> turn) {
  list.OnSwipe([on_turn = std::move(turn)](Vec2 touchStartPos, Vec2 touchEndPos) {
    constexpr float Shortest = 30;
    const Vec2 moved = touchEndPos - touchStartPos;
    // The swipe must go further sideways than up or down, and further than 30: (-50, 20) turns +1,
    // while (50, 60) and (25, 0) do nothing.
    if (std::abs(moved.x) > std::max(std::abs(moved.y), Shortest)) on_turn(moved.x > 0 ? -1 : 1);
  });
}

Pager::Pager(Node& list, Node& at, int pages, std::function<void(int step)> turn) {
  const bool alone = &at == &list;
  const float arrow = alone ? 120 : theme::TapSize;
  auto& row = at.Row("Pager", alone ? theme::Gap : theme::Tight);
  row.Button("Previous", "", theme::Secondary, [turn] { turn(-1); })
      .SetIcon("Icon/left")
      .Width(arrow);
  auto& dots =
      row.Row("Dots", alone ? 12 : theme::Tight).Grow(alone ? 1 : 0).Justify(Align::Centre);
  // At least one page is needed, because row() and dots() find their nodes through the first dot.
  for (int page = 0; page < pages; ++page) dots_.push_back(&dots.Stack());
  row.Button("Next", "", theme::Secondary, [turn] { turn(1); }).SetIcon("Icon/right").Width(arrow);
  // Moved only here, after both arrows have taken their copies.
  Flick(list, std::move(turn));
  ShowPage(0);
}

void Pager::ShowPage(int page) {
  constexpr float Dot = 16;
  for (int i = 0; Node * dot : dots_) {
    const bool current = i++ == page;
    dot->Size(current ? 2 * Dot : Dot, Dot).Box(Flat(current ? theme::Gold : theme::Line, Dot));
  }
}

}  // namespace happo
