// A frame for one child that fills a short screen and never stretches on a tall one.
#pragma once

#include <algorithm>

#include "platform/layout.h"
#include "platform/node.h"

namespace happo {

// Gives its one child, in its middle, the largest frame whose height is from `least` to `most`
// times its width, or as near as its own frame allows. From 1 to 1 is a square.
class Shaped : public Node {
 public:
  Shaped(Stage& stage, std::string name, float least, float most)
      : Node(stage, std::move(name)), least_(least), most_(most) {}

  void LaidOut(float) override {
    const float width =
        least_ > 0 ? std::min(frame().width, frame().height / least_) : frame().width;
    const float height = std::min(frame().height, width * most_);
    LayOut(*children().front(), Rect::Around(frame().centre(), {width, height}));
  }

 private:
  float least_, most_;
};

}  // namespace happo
