// The scene tree on the canvas: lays it out when it has changed, lists its drawing, and finds
// what lies under a finger.
#pragma once

#include "platform/brush.h"
#include "platform/canvas.h"
#include "platform/node.h"

namespace happo {

class Pictures;
class Typeface;

// A visible node as it is on screen.
struct Placed {
  Node* node;
  Placement placement;
  Rect rect;
  bool enabled = true, inert = false;

  bool TakesTouch() const {
    return !inert && (node->touch().on_tap || node->touch().blocks || !node->touch().enabled);
  }
  bool IsUnder(Vec2 point) const { return rect.Contains(point) && placement.clip.Contains(point); }
};

class Stage {
 public:
  Stage(const Typeface& typeface, const Pictures& pictures);

  Node& root() { return root_; }
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }
  const Typeface& typeface() const { return typeface_; }
  const Pictures& pictures() const { return pictures_; }
  const Canvas& canvas() const { return canvas_; }
  void Resize(const Canvas& canvas);

  void NeedsLayout() {
    laid_out_ = false;
    NeedsPaint();
  }
  void NeedsPaint() { ++version_; }
  // Changes whenever the picture may have.
  unsigned version() const { return version_; }

  void LayOutIfNeeded();
  // Back to front. Good until the tree next changes.
  std::span<const Placed> Placements();
  // The frontmost node at `point` that takes a touch.
  const Placed* HitTest(Vec2 point);
  DrawList Draw();

  // Shows a node as held down, or none.
  void Press(std::weak_ptr<Node> node);

  void Discard(std::unique_ptr<Node> node);
  void FreeDiscarded() { discarded_.clear(); }

 private:
  void Place(Node& node, Placed above, const Node* pressed);

  const Typeface& typeface_;
  const Pictures& pictures_;
  Canvas canvas_;
  Scheduler scheduler_;
  bool laid_out_ = false;
  unsigned version_ = 1, placed_version_ = 0;
  Node root_;
  std::vector<Placed> placed_;
  std::weak_ptr<Node> pressed_;
  std::vector<std::unique_ptr<Node>> discarded_;
};

}  // namespace happo
