// Drawing the eye to a widget, wherever the layout has put it.
#pragma once

#include <optional>
#include <vector>

#include "platform/node.h"

namespace happo {

// A pulsing ring on each of some widgets. The rings are the widgets' own children, so they move,
// hide and get covered with them. The widgets must last as long as the scene.
class Rings {
 public:
  void Add(Node& target);
  void Show(bool shown);

  // What the visible rings span on the canvas, if there are any.
  std::optional<Rect> Span() const;

 private:
  std::vector<Node*> rings_;
};

// Dims the whole screen but for what some rings span.
class Spotlight : public Styled<Spotlight, Node> {
 public:
  using Styled::Styled;

  void Spare(const Rings* rings);
  void Paint(Brush& brush) const override;

 private:
  const Rings* spared_ = nullptr;
};

}  // namespace happo
