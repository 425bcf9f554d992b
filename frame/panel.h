// Slides a part of a screen between two places.
#pragma once

#include "platform/node.h"
#include "platform/tween.h"

namespace happo {

class Panel {
 public:
  // Positions are offsets from where the layout puts the node.
  struct Motion {
    Vec2 outPosition;
    Vec2 inPosition = {};
    float duration = 0.3f;
    Curve animCurve = ease::Out;
  };

  Panel(Node& node, Motion motion) : node_(node), motion_(motion), slide_(node.scheduler()) {}

  // Both show the node, and leave it shown. A new slide takes over from one under way.
  void SlideIn() { StartSlidePanel(motion_.inPosition); }
  void SlideOut() { StartSlidePanel(motion_.outPosition); }
  // Jumps there.
  void PlaceAt(Vec2 position);

  Node& node() const { return node_; }

 private:
  void StartSlidePanel(Vec2 target);

  Node& node_;
  Motion motion_;
  Routines slide_;
};

// Shows a screen. One that was hidden rises gently into place.
void EaseIn(Node& screen);

}  // namespace happo
