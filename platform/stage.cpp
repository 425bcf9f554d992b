/*
 * Flattens the scene tree into a list of shown nodes with their final place on the canvas, and
 * answers both drawing and touches from it. laid_out_ tells whether the frames still hold, and
 * version_ against placed_version_ whether the list does. Placements brings both up to date,
 * layout first, because Place reads the frames.
 */
#include "platform/stage.h"

#include "platform/layout.h"

namespace happo {
namespace {

constexpr float DisabledOpacity = 0.4f;
constexpr float PressDepth = 10;  // how much smaller a held widget is

}  // namespace

Stage::Stage(const Typeface& typeface, const Pictures& pictures)
    : typeface_(typeface), pictures_(pictures), root_(*this, "") {}

void Stage::Resize(const Canvas& canvas) {
  if (std::exchange(canvas_, canvas) != canvas) NeedsLayout();
}

// A node that takes its shape from the room it was given may ask for another pass, once.
void Stage::LayOutIfNeeded() {
  constexpr int Passes = 2;
  // The mark is set before the pass runs, so a NeedsLayout during the pass clears it again and
  // brings on the second. One made during the second waits for the next call.
  for (int pass = 0; pass < Passes && !std::exchange(laid_out_, true); ++pass) {
    LayOut(root_, canvas_.rect());
  }
}

std::span<const Placed> Stage::Placements() {
  LayOutIfNeeded();
  if (std::exchange(placed_version_, version_) != version_) {
    placed_.clear();
    Place(root_, {.placement = {.clip = canvas_.rect()}}, pressed_.lock().get());
  }
  return placed_;
}

void Stage::Place(Node& node, Placed above, const Node* pressed) {
  const LookTraits& look = node.look();
  const Rect frame = node.frame();
  Placed here = above;
  Placement& at = here.placement;

  float scale = look.scale;
  // A sheet as wide as the screen answers by what it does: sinking would bare its edges.
  if (&node == pressed && frame.width < Canvas::Width) {
    // A held button 200 wide is scaled by 0.95, to 190. PressDepth among the maxima keeps the
    // divisor from zero and the scale from going negative.
    scale *= 1 - PressDepth / std::max({frame.width, frame.height, PressDepth});
    at.pressed = true;
  }
  at.transform = at.transform.After(look.offset + look.tremor, scale, frame.centre());
  at.opacity *= look.opacity * (node.touch().enabled ? 1 : DisabledOpacity);
  here.node = &node;
  here.rect = at.transform(frame);
  // Both marks pass down: a child cannot be enabled under a disabled parent, nor take touches
  // under an inert one.
  here.enabled &= node.touch().enabled;
  here.inert |= node.touch().inert;
  placed_.push_back(here);

  // The clip and the shift come after the node itself is listed, so they bear on its children
  // only. That lets a scroll list draw its thumb outside its own frame.
  if (look.clips) at.clip = at.clip.Intersection(here.rect);
  at.transform = at.transform.After(node.ContentShift());
  for (const auto& child : node.children()) {
    if (child->shown()) Place(*child, here, pressed);
  }
}

const Placed* Stage::HitTest(Vec2 point) {
  const auto placed = Placements();
  // The list runs back to front, so the search starts from its end.
  const auto hit = std::find_if(placed.rbegin(), placed.rend(), [point](const Placed& each) {
    return each.IsUnder(point) && each.TakesTouch();
  });
  return hit == placed.rend() ? nullptr : &*hit;
}

DrawList Stage::Draw() {
  DrawList list;
  Brush brush{list, canvas_.rect()};
  const auto placed = Placements();
  list.reserve(placed.size());
  for (const Placed& each : placed) {
    if (each.placement.opacity <= 0 || each.rect.Intersection(each.placement.clip).empty())
      continue;
    brush.Place(each.placement);
    brush.Box(each.node->frame(), each.node->look().box);
    each.node->Paint(brush);
  }
  return list;
}

void Stage::Press(std::weak_ptr<Node> node) {
  if (node.lock() != pressed_.lock()) NeedsPaint();
  pressed_ = std::move(node);
}

void Stage::Discard(std::unique_ptr<Node> node) {
  // The node lives on until FreeDiscarded, so code still running in it keeps its object. The new
  // version makes Placements rebuild its list of plain pointers.
  discarded_.push_back(std::move(node));
  NeedsLayout();
}

}  // namespace happo
