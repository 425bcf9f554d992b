// A column that scrolls by drag and wheel. It grows to the room that its own column leaves.
#pragma once

#include "platform/node.h"

namespace happo {

class ScrollList : public Styled<ScrollList, Node> {
 public:
  ScrollList(Stage& stage, std::string name, float gap);

  void ScrollToTop();
  void ScrollToEnd();
  // Scrolls no further than it takes to bring a descendant into view.
  void ScrollTo(const Node& node);
  void ScrollBy(float distance);
  // For rows of one height: its end leaves the top row whole, and any part row below the last.
  ScrollList& Snap(float pitch);

  // Coasts on from a drag, at `speed` units a second.
  void Fling(float speed);
  // Stops coasting, and says whether it was moving fast enough for a touch to mean only that.
  bool Catch();

  void LaidOut(float extent) override;
  Vec2 ContentShift() const override { return {0, position_}; }
  void Paint(Brush& brush) const override;

 private:
  Routine Coast();

  float position_ = 0, range_ = 0, speed_ = 0, pitch_ = 0;
  Routines coasting_;
};

// The list that `node` is, or is in, if any.
ScrollList* ListAround(Node* node);

}  // namespace happo
