/*
 * Builds, edits and takes apart the tree of nodes. The factory methods end in Adopt, which takes
 * ownership of the child, links it to its parent and asks for a layout. Remove unlinks a node,
 * retires its whole subtree and hands it to the stage. ToCanvas climbs to the root and composes
 * the transforms on the way back.
 */
#include "platform/node.h"

#include "platform/stage.h"
#include "platform/widgets.h"

namespace happo {

void NodeTraits::NeedsLayout() { stage_.NeedsLayout(); }
void NodeTraits::NeedsPaint() { stage_.NeedsPaint(); }

Node::Node(Stage& stage, std::string name)
    : Styled(stage), name_(std::move(name)), routines_(stage.scheduler()) {}

Node::~Node() = default;

Node& Node::Stack(std::string name) { return Add<Node>(std::move(name)); }

Node& Node::Row(std::string name, float gap) { return Container(std::move(name), Flow::Row, gap); }

Node& Node::Column(std::string name, float gap) {
  return Container(std::move(name), Flow::Column, gap);
}

Node& Node::Grid(std::string name, int columns, float gap) {
  Node& grid = Container(std::move(name), Flow::Grid, gap);
  grid.layout_.columns = columns;
  return grid;
}

Node& Node::Spacer() { return Stack().Grow(); }

ScrollList& Node::ScrollList(std::string name, float gap) {
  return Add<happo::ScrollList>(std::move(name), gap);
}

Label& Node::Label(std::string name, const TextStyle& style, std::string_view text) {
  return Add<happo::Label>(std::move(name), style).SetText(text);
}

Image& Node::Image(std::string name, std::string_view sprite) {
  return Add<happo::Image>(std::move(name)).SetSprite(sprite);
}

Bar& Node::Bar(std::string name, Color color) { return Add<happo::Bar>(std::move(name), color); }

Button& Node::Button(std::string name, std::string_view text, const ButtonStyle& style,
                     std::function<void()> on_tap) {
  return Add<happo::Button>(std::move(name), style).SetText(text).OnTap(std::move(on_tap));
}

Slider& Node::Slider(std::string name, float min, float max, std::function<void(float)> on_change) {
  return Add<happo::Slider>(std::move(name), min, max, std::move(on_change));
}

TextField& Node::TextField(std::string name, std::string_view hint, TextKind kind) {
  return Add<happo::TextField>(std::move(name), hint, kind);
}

void Node::Remove() {
  if (!parent_) return;
  // Clearing the parent first makes a second Remove on the same node return at the check above.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  Retire();
  stage().Discard(std::move(*place));
  // The move left a null in this slot. Nothing between the find and here may change the siblings,
  // or `place` would dangle.
  siblings.erase(place);
}

void Node::Clear() {
  while (!children_.empty()) children_.front()->Remove();
}

void Node::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // With children A, B, C, D, bringing B forward gives A, C, D, B: the others keep their order.
  std::rotate(place, place + 1, siblings.end());
  NeedsLayout();
}

bool Node::IsVisible() const {
  // A removed node has no parent and is not the root, so it is not visible even while its own flag
  // is set.
  return shown() && (parent_ ? parent_->IsVisible() : this == &stage().root());
}

Rect Node::CanvasRect() const {
  stage().LayOutIfNeeded();
  return ToCanvas()(frame_);
}

Scheduler& Node::scheduler() const { return stage().scheduler(); }

std::weak_ptr<Node> Node::Watch() {
  // The deleter does nothing because the parent's list owns the node. A locked watch therefore
  // does not keep the node alive.
  if (!watched_) watched_.reset(this, [](Node*) {});
  return watched_;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  NeedsLayout();
  return *children_.emplace_back(std::move(child));
}

Node& Node::Container(std::string name, Flow flow, float gap) {
  Node& node = Stack(std::move(name));
  node.layout_.flow = flow;
  node.layout_.gap = gap;
  return node;
}

Transform Node::ToCanvas() const {
  // The parent's scroll moves its children but not its own frame.
  const Transform above =
      parent_ ? parent_->ToCanvas().After(parent_->ContentShift()) : Transform{};
  return above.After(look_.offset + look_.tremor, look_.scale, frame_.centre());
}

void Node::Retire() {
  routines_.StopAll();
  watched_.reset();
  for (auto& child : children_) child->Retire();
}

}  // namespace happo
