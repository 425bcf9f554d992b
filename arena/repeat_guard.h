// Keeps an impatient finger from asking the service the same thing again and again.
#pragma once

#include "platform/node.h"

namespace happo {

class RepeatGuard {
 public:
  static constexpr int AfterRequest = 3, AtGate = 10;  // seconds

  explicit RepeatGuard(Scheduler& scheduler) : timers_(scheduler) {}

  // Guards are not counted: the first to end clears the flag for all.
  void PreventionOfStrokes(int Time) {
    Set(true);
    timers_.After(Time, [this] { Clear(); });
  }
  void Clear() { Set(false); }
  bool IsUp() const { return StrokesFlag; }

  // A button that the guard silences is faded meanwhile, so that it does not look broken.
  void Fade(Node& button) { buttons_.push_back(&button); }

 private:
  void Set(bool up) {
    StrokesFlag = up;
    for (Node* button : buttons_) button->Opacity(up ? 0.45f : 1);
  }

  bool StrokesFlag = false;
  std::vector<Node*> buttons_;
  Routines timers_;
};

}  // namespace happo
