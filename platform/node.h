// A node of the scene tree. It owns its children, and later ones lie in front of earlier ones.
// Screens include "platform/widgets.h".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node_traits.h"
#include "platform/routine.h"

namespace happo {

class Bar;
class Brush;
class Button;
class Image;
class Label;
class ScrollList;
class Slider;
class TextField;
struct Transform;
struct WidgetInfo;
enum class TextKind;

class Node : public Styled<Node, NodeTraits> {
 public:
  // The name is this node's step in the paths that the driver shows. It holds no blank and no "/".
  // A node that is there only for layout may have none.
  Node(Stage& stage, std::string name);
  virtual ~Node();

  // Each of these adds a child and returns it.
  Node& Stack(std::string name = "");
  Node& Row(std::string name = "", float gap = 0);
  Node& Column(std::string name = "", float gap = 0);
  Node& Grid(std::string name, int columns, float gap = 0);
  Node& Spacer();
  happo::ScrollList& ScrollList(std::string name, float gap = 0);
  happo::Label& Label(std::string name, const TextStyle& style, std::string_view text = "");
  happo::Image& Image(std::string name, std::string_view sprite = "");
  happo::Bar& Bar(std::string name, Color color);
  happo::Button& Button(std::string name, std::string_view text, const ButtonStyle& style,
                        std::function<void()> on_tap);
  happo::Slider& Slider(std::string name, float min, float max,
                        std::function<void(float)> on_change);
  happo::TextField& TextField(std::string name, std::string_view hint, TextKind kind);

  // Adds a widget of any class whose constructor starts as Node's does.
  template <class Widget>
  Widget& Add(std::string name, auto&&... arguments) {
    return static_cast<Widget&>(Adopt(std::make_unique<Widget>(
        stage(), std::move(name), std::forward<decltype(arguments)>(arguments)...)));
  }

  // Removed nodes stop at once and are freed at the end of the frame, so a tap may remove the
  // very widget that it landed on.
  void Remove();
  void Clear();
  void BringToFront();

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  std::span<const std::unique_ptr<Node>> children() const { return children_; }
  // Shown, with all that is above it.
  bool IsVisible() const;
  // Where it is on the canvas now, while it is visible.
  Rect CanvasRect() const;

  // Routines that end with this node. Hiding it does not stop them.
  Routines& routines() { return routines_; }
  Scheduler& scheduler() const;
  // A pointer that empties when this node is removed.
  std::weak_ptr<Node> Watch();

  // For layout, painting and the inspector.

  Rect frame() const { return frame_; }  // as laid out, before any offset or scale
  // The size of a widget's own content, without children or padding.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }
  // The node has its frame, and its children take up `extent` of height.
  virtual void LaidOut(float /*extent*/) {}
  // How far the children are scrolled.
  virtual Vec2 ContentShift() const { return {}; }
  virtual void Paint(Brush&) const {}
  virtual void Describe(WidgetInfo&) const {}

 protected:
  Rect inner() const { return frame_.Inset(layout_.padding); }

 private:
  friend void LayOut(Node& node, Rect frame);

  Node& Adopt(std::unique_ptr<Node> child);
  Node& Container(std::string name, Flow flow, float gap);
  Transform ToCanvas() const;
  void Retire();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Rect frame_;
  Routines routines_;
  std::shared_ptr<Node> watched_;
};

}  // namespace happo
