/*
 * Keeps a position between 0, the top, and range_, the height of content that does not fit, and
 * shifts the children by it. The scrolling methods all end in ScrollBy, which clamps the position
 * and asks for a repaint only if it moved. Fling starts a routine that scrolls a little each frame
 * until Catch, friction or an end stops it.
 */
#include "platform/scroll_list.h"

#include <cmath>

#include "platform/stage.h"
#include "platform/theme.h"

namespace happo {
namespace {

constexpr float Friction = 3.5f;  // per second
constexpr float RestingSpeed = 20, BriskSpeed = 300;
constexpr float ThumbWidth = 6, ThumbClearance = 8;

}  // namespace

ScrollList::ScrollList(Stage& stage, std::string name, float gap)
    : Styled(stage, std::move(name)), coasting_(scheduler()) {
  layout_.flow = Flow::Column;
  layout_.gap = gap;
  layout_.scrolls = true;
  Grow().Clip().Block();
}

void ScrollList::ScrollToTop() {
  Catch();
  ScrollBy(-position_);
}

void ScrollList::ScrollToEnd() {
  // Rows added since the last layout are not in range_ yet.
  stage().LayOutIfNeeded();
  ScrollBy(range_);
}

void ScrollList::ScrollTo(const Node& node) {
  Catch();
  const Rect view = CanvasRect(), target = node.CanvasRect();
  const float below = std::max(0.f, view.y - target.y);
  // The smaller distance wins, so a target taller than the view shows its top. With a view from 0
  // to 100, a target from -150 to -10 scrolls by 110, not 150. A target above the view gives a
  // negative distance.
  ScrollBy(std::min(below, view.top() - target.top()));
}

void ScrollList::ScrollBy(float distance) {
  const float position = std::clamp(position_ + distance, 0.f, range_);
  if (std::exchange(position_, position) != position) NeedsPaint();
}

ScrollList& ScrollList::Snap(float pitch) {
  pitch_ = pitch;
  NeedsLayout();
  return *this;
}

void ScrollList::Fling(float speed) {
  speed_ = speed;
  coasting_.Restart(Coast());
}

bool ScrollList::Catch() {
  coasting_.StopAll();
  return std::abs(std::exchange(speed_, 0)) > BriskSpeed;
}

Routine ScrollList::Coast() {
  while (std::abs(speed_) > RestingSpeed) {
    const float seconds = co_await NextFrame{};
    ScrollBy(speed_ * seconds);
    const bool at_an_end = position_ == 0 || position_ == range_;
    // The exponential makes the slowdown independent of the frame rate: about 3 percent of the
    // speed is left after a second. At an end the speed drops to 0, which ends the loop.
    speed_ *= at_an_end ? 0 : std::exp(-Friction * seconds);
  }
}

void ScrollList::LaidOut(float extent) {
  range_ = std::max(0.f, extent - inner().height);
  // With a pitch of 100, a range of 250 becomes 300. The 0.01 keeps rounding noise from adding a
  // row: 200.5 becomes 200.
  if (pitch_ > 0) range_ = std::ceil(range_ / pitch_ - 0.01f) * pitch_;
  position_ = std::min(position_, range_);
}

// The thumb stands in the margin beside the list, so that it never covers a row.
void ScrollList::Paint(Brush& brush) const {
  if (range_ < 1) return;
  const Rect view = frame();
  const float length = std::max(view.height * view.height / (view.height + range_), theme::Margin);
  const float top = view.top() - (view.height - length) * position_ / range_;
  brush.Box({view.right() + ThumbClearance, top - length, ThumbWidth, length},
            Flat(theme::Dim.Faded(0.6f), ThumbWidth));
}

ScrollList* ListAround(Node* node) {
  while (node && !node->layout().scrolls) node = node->parent();
  // The cast relies on ScrollList being the only class that sets `scrolls`.
  return static_cast<ScrollList*>(node);
}

}  // namespace happo
