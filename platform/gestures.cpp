/*
 * Turns pointer, wheel and text events into taps, slides, scrolls, swipes and edits. A touch
 * starts as a tap, or as a slide on a slider, and a tap that moves too far becomes a scroll or a
 * swipe for good; lifting the finger then acts on that kind. Widgets are held by weak pointers and
 * looked up again before use, since one may vanish between events. The field being edited is
 * tracked apart from the touch.
 */
#include "platform/gestures.h"

#include <cmath>

#include "platform/scroll_list.h"
#include "platform/slider.h"
#include "platform/stage.h"
#include "platform/text_field.h"

namespace happo {
namespace {

constexpr double Pause = 0.1;  // a finger that rests this long does not fling

// Null if the node is gone or is another kind of widget.
template <class Widget>
Widget* As(const std::weak_ptr<Node>& node) {
  return dynamic_cast<Widget*>(node.lock().get());
}

}  // namespace

void Gestures::Handle(const InputEvent& event) {
  std::visit([this](const auto& each) { On(each); }, event);
}

void Gestures::Update() {
  if (!field_) return;
  const auto field = field_->lock();
  // A field that was hidden or destroyed cannot end its own edit, so the keyboard is closed for it
  // here.
  if (!field || !field->IsVisible()) On(TextFinished{});
}

void Gestures::On(const PointerDown& event) {
  if (field_) {
    const Placed* hit = stage_.HitTest(event.at);
    // A touch on the field itself keeps its edit going.
    if (!hit || hit->node != field_->lock().get()) On(TextFinished{});
  }

  Touch& touch = touch_.emplace(
      Touch{.from = event.at, .last = event.at, .last_time = stage_.scheduler().now()});
  if (Node* swiped = SwipeTarget(event.at)) touch.swiped = swiped->Watch();
  const Placed* hit = stage_.HitTest(event.at);
  if (!hit) return;

  if (ScrollList* list = ListAround(hit->node)) {
    touch.list = list->Watch();
    // A touch that the list catches gets no target, so it can still scroll but cannot tap a row.
    if (list->Catch()) return;
  }
  if (!hit->enabled || !hit->node->touch().on_tap) return;
  touch.target = hit->node->Watch();
  if (Slider* slider = As<Slider>(touch.target)) {
    touch.kind = Touch::Kind::Slide;
    slider->DragTo(event.at);
  }
  stage_.Press(touch.target);
}

void Gestures::On(const PointerMove& event) {
  if (!touch_ || event.at == touch_->last) return;
  Touch& touch = *touch_;

  const Vec2 moved = event.at - touch.from;
  // Only a tap changes kind, so a slider keeps the finger however far it strays. Past the slop, an
  // equal move across and up goes to the list.
  if (touch.kind == Touch::Kind::Tap && std::max(std::abs(moved.x), std::abs(moved.y)) > TapSlop) {
    const bool scrolls = !touch.list.expired() && std::abs(moved.y) >= std::abs(moved.x);
    touch.kind = scrolls ? Touch::Kind::Scroll : Touch::Kind::Swipe;
    stage_.Press({});
  }

  const double now = stage_.scheduler().now();
  const float rise = event.at.y - touch.last.y;
  // Events handled in one frame share one time, which would make this a division by zero.
  if (now > touch.last_time) {
    // The newest sample counts for half: a speed of 400 and then a sample of 600 gives 500.
    touch.speed = (touch.speed + rise / static_cast<float>(now - touch.last_time)) / 2;
  }
  touch.last = event.at;
  touch.last_time = now;

  if (touch.kind == Touch::Kind::Slide) {
    if (Slider* slider = As<Slider>(touch.target)) slider->DragTo(event.at);
  } else if (touch.kind == Touch::Kind::Scroll) {
    if (ScrollList* list = As<ScrollList>(touch.list)) list->ScrollBy(rise);
  }
}

void Gestures::On(const PointerUp& event) {
  if (!touch_) return;
  // The last stretch counts as a move first, so it can still turn a tap into a scroll or a swipe.
  On(PointerMove{event.at});
  // Copied because the cancel clears the touch. Callbacks below then run with no touch or press
  // left over.
  const Touch touch = *touch_;
  On(PointerCancel{});

  if (touch.kind == Touch::Kind::Scroll) {
    ScrollList* list = As<ScrollList>(touch.list);
    // A move to the same point returns early, so `last_time` is when the finger last really moved.
    if (list && stage_.scheduler().now() - touch.last_time < Pause) list->Fling(touch.speed);
  } else if (touch.kind == Touch::Kind::Swipe) {
    Node* swiped = SwipeTarget(touch.from);
    // Another node may have come to the front since the touch began, and it must not get this
    // swipe.
    if (!swiped || swiped != touch.swiped.lock().get()) return;
    const auto on_swipe = swiped->touch().on_swipe;
    on_swipe(touch.from, event.at);
  } else {
    // The widget may have been hidden, covered or disabled while the finger was on it.
    const Placed* hit = stage_.HitTest(touch.from);
    // Tests where the finger landed, as the target was chosen there. A slide ends here too, so the
    // slider's `on_tap` runs on release.
    if (hit && hit->enabled && hit->node == touch.target.lock().get()) Tap(*hit->node);
  }
}

void Gestures::On(const PointerCancel&) {
  touch_.reset();
  stage_.Press({});
}

void Gestures::On(const Wheel& event) {
  const Placed* hit = stage_.HitTest(event.at);
  if (ScrollList* list = hit ? ListAround(hit->node) : nullptr) list->ScrollBy(event.distance);
}

void Gestures::On(const TextEdited& event) {
  if (!field_) return;
  TextField* field = As<TextField>(*field_);
  if (!field) return;
  field->Edit(event.text, event.composing);
  // What the field refused must leave the host's copy too, or a backspace would take that unseen.
  if (event.composing.empty() && field->text() != event.text) OpenKeyboard(*field);
}

void Gestures::On(const TextFinished&) {
  if (!field_) return;
  // Empties `field_` before Finish, so that anything it sets off finds no edit under way.
  TextField* field = As<TextField>(*std::exchange(field_, std::nullopt));
  keyboard_.Close();
  if (field) field->Finish();
}

void Gestures::Tap(Node& node) {
  if (on_any_tap && !node.touch().silent) on_any_tap();
  if (auto* field = dynamic_cast<TextField*>(&node)) {
    field_ = field->Watch();
    field->Focus();
    OpenKeyboard(*field);
  }
  // A copy, since the callback may replace itself.
  if (const auto on_tap = node.touch().on_tap) on_tap();
}

void Gestures::OpenKeyboard(const TextField& field) {
  keyboard_.Open(field.text(), field.kind(), field.CanvasRect());
}

// The frontmost node that wants swipes, unless a blocker outside it is in front at `point`.
Node* Gestures::SwipeTarget(Vec2 point) {
  // Walks from front to back. A node that wants swipes is taken wherever the finger is; only
  // blockers are tested against `point`.
  const auto placed = stage_.Placements();
  for (auto each = placed.rbegin(); each != placed.rend(); ++each) {
    Node* node = each->node;
    if (each->inert) continue;
    if (node->touch().on_swipe) return node;
    const bool full_screen = each->TakesTouch() && each->rect.width >= Canvas::Width;
    // A blocker hides what lies behind it, but one inside a swipeable node must not stop that
    // node's swipes, so the search goes on through its parents alone.
    if ((node->touch().blocks || full_screen) && each->IsUnder(point)) {
      while (node && !node->touch().on_swipe) node = node->parent();
      return node;
    }
  }
  return nullptr;
}

}  // namespace happo
