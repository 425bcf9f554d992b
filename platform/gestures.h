// Turns the host's events into taps, drags, swipes and typing on the stage's widgets.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/input.h"

namespace happo {

class Keyboard;
class Node;
class Stage;
class TextField;

class Gestures {
 public:
  // A finger that travels further than this is dragging, and no longer tapping.
  static constexpr float TapSlop = 30;

  Gestures(Stage& stage, Keyboard& keyboard) : stage_(stage), keyboard_(keyboard) {}

  void Handle(const InputEvent& event);
  // Closes the keyboard once its field has left the screen.
  void Update();

  // Called for every tap, before the widget's own callback.
  std::function<void()> on_any_tap;

 private:
  struct Touch {
    enum class Kind { Tap, Slide, Scroll, Swipe };

    Kind kind = Kind::Tap;
    Vec2 from, last;
    double last_time = 0;
    float speed = 0;  // upwards
    std::weak_ptr<Node> target, list, swiped;
  };

  void On(const PointerDown& event);
  void On(const PointerMove& event);
  void On(const PointerUp& event);
  void On(const PointerCancel& event);
  void On(const Wheel& event);
  void On(const TextEdited& event);
  void On(const TextFinished& event);

  void Tap(Node& node);
  void OpenKeyboard(const TextField& field);
  Node* SwipeTarget(Vec2 point);

  Stage& stage_;
  Keyboard& keyboard_;
  std::optional<Touch> touch_;
  std::optional<std::weak_ptr<Node>> field_;  // while the keyboard is open
};

}  // namespace happo
