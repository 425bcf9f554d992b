// A gauge: a rounded track, filled from the left.
#pragma once

#include "platform/node.h"

namespace happo {

class Bar : public Styled<Bar, Node> {
 public:
  Bar(Stage& stage, std::string name, Color color);

  Bar& SetColor(Color color);
  // From 0 to 1; anything else, a division by zero included, stops at the nearer end.
  Bar& SetFill(float fill);
  // The same, over a moment.
  Bar& GlideTo(float fill, float seconds = 0.22f);

  void Paint(Brush& brush) const override;

 private:
  void ShowFill(float fill);

  Color color_;
  float fill_ = 0, goal_ = 0;
  Routines glide_;
};

}  // namespace happo
