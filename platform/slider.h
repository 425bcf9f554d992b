// A value chosen by dragging a knob, or by tapping its track.
#pragma once

#include "platform/node.h"

namespace happo {

class Slider : public Styled<Slider, Node> {
 public:
  Slider(Stage& stage, std::string name, float min, float max,
         std::function<void(float)> on_change);

  // Calls back if the value changed.
  Slider& SetValue(float value);
  void DragTo(Vec2 point);

  void Paint(Brush& brush) const override;

 private:
  float min_, max_, value_;
  std::function<void(float)> on_change_;
};

}  // namespace happo
