#include "platform/inspector.h"

#include <unordered_map>

#include "platform/button.h"
#include "platform/rules/strings.h"
#include "platform/scroll_list.h"
#include "platform/stage.h"

namespace happo {
namespace {

constexpr float Leeway = 1;  // for rounding

// The path of each placed node. A nameless one is called "_", and adds no step to its children's.
std::vector<std::string> PathsOf(std::span<const Placed> placed) {
  std::vector<std::string> paths;
  std::vector<std::pair<const Node*, std::string>> above;  // each with the prefix that it gives
  std::unordered_map<std::string, int> uses;
  for (const Placed& each : placed) {
    const Node& node = *each.node;
    while (!above.empty() && above.back().first != node.parent()) above.pop_back();
    const std::string prefix = above.empty() ? "" : above.back().second;
    std::string path = prefix + (node.name().empty() ? "_" : node.name());
    if (const int use = ++uses[path]; use > 1) path += Cat('#', use);
    above.emplace_back(&node, node.name().empty() ? prefix : path + '/');
    paths.push_back(std::move(path));
  }
  return paths;
}

ScrollList* ListAbove(const Node& node) { return ListAround(node.parent()); }

// A point of `area` at which the hit test satisfies `wanted`: the centre, or failing that one near
// an edge or a corner.
std::optional<Vec2> Probe(Stage& stage, Rect area, auto wanted) {
  if (area.empty()) return std::nullopt;
  for (const float up : {0.5f, 0.02f, 0.98f, 0.25f, 0.75f}) {
    for (const float along : {0.5f, 0.1f, 0.9f}) {
      const Vec2 point{area.x + area.width * along, area.y + area.height * up};
      if (const Placed* hit = stage.HitTest(point); hit && wanted(*hit->node)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> TouchPoint(Stage& stage, const Placed& target) {
  return Probe(stage, target.rect.Intersection(target.placement.clip),
               [&](const Node& hit) { return &hit == target.node; });
}

bool WantsTaps(const Placed& target) {
  return target.node->touch().on_tap && target.enabled && !target.inert;
}

bool IsTappable(Stage& stage, const Placed& target) {
  if (!WantsTaps(target)) return false;
  if (TouchPoint(stage, target)) return true;

  // Scrolled out of view, it can be reached if its list can.
  const ScrollList* list = ListAbove(*target.node);
  if (!list || target.placement.clip.Contains(target.rect)) return false;
  const auto in_list = [list](const Node& hit) { return &hit == list || ListAbove(hit) == list; };
  return Probe(stage, target.placement.clip, in_list).has_value();
}

// Faults are judged on the layout, so sliding, zooming and scrolling cause none.
void AddLayoutFaults(const Node& node, Rect canvas, std::vector<std::string_view>& faults) {
  const Node* parent = node.parent();
  if (!parent || node.frame().empty()) return;
  const Rect frame = node.frame().Inset(Leeway);
  if (!parent->layout().scrolls && !node.layout().floating && !parent->frame().Contains(frame) &&
      std::ranges::count(faults, "clipped") == 0) {
    faults.push_back("clipped");
  }
  if (!canvas.Contains(frame) && !ListAbove(node)) faults.push_back("off-screen");
}

// A rounded box that can be seen and hides what lies behind it: a pane, a card, a well. A flat one
// is a backdrop, and a see-through one a scrim or a cover. A see-through one that holds nothing and
// lies over its neighbours, as a flash over a card does, is a wash over them and no panel.
bool IsPanel(const Placed& placed) {
  const Node& node = *placed.node;
  const BoxStyle& box = node.look().box;
  constexpr std::uint8_t Opaque = 240;
  const bool opaque = box.top.a >= Opaque && box.bottom.a >= Opaque;
  const bool wash = !opaque && node.layout().floating && node.children().empty();
  return box.radius > 0 && placed.placement.opacity > 0 && !wash && (opaque || box.rim_width > 0);
}

// Leaves out what is there only for layout, and a button's caption, which is the button's own text.
bool IsWorthListing(const Node& node, const WidgetInfo& info) {
  const bool has_own_text = info.text && !dynamic_cast<const Button*>(node.parent());
  return !node.name().empty() || has_own_text || !info.sprite.empty() || info.tappable ||
         info.panel || !info.faults.empty();
}

}  // namespace

std::vector<WidgetInfo> Inspect(Stage& stage) {
  const auto placed = stage.Placements();
  std::vector<std::string> paths = PathsOf(placed);
  std::vector<WidgetInfo> widgets;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& each = placed[i];
    const Node& node = *each.node;
    const bool slid_out =
        each.placement.clip.empty() || (!each.rect.empty() && !ListAbove(node) &&
                                        each.rect.Intersection(each.placement.clip).empty() &&
                                        stage.canvas().rect().Contains(node.frame().Inset(Leeway)));
    if (slid_out) continue;

    WidgetInfo info{.path = std::move(paths[i]), .rect = each.rect};
    node.Describe(info);
    info.panel = IsPanel(each);
    info.tappable = IsTappable(stage, each);
    AddLayoutFaults(node, stage.canvas().rect(), info.faults);
    if (IsWorthListing(node, info)) widgets.push_back(std::move(info));
  }
  return widgets;
}

std::vector<std::string> TappablePaths(Stage& stage) {
  const auto placed = stage.Placements();
  std::vector<std::string> paths = PathsOf(placed), tappable;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (IsTappable(stage, placed[i])) tappable.push_back(std::move(paths[i]));
  }
  return tappable;
}

Reach ReachFor(Stage& stage, std::string_view path) {
  const std::vector<std::string> paths = PathsOf(stage.Placements());
  const auto found = std::ranges::find(paths, path);
  if (found == paths.end()) return {.error = Cat("no visible widget ", path)};
  const std::size_t index = found - paths.begin();

  const Node& node = *stage.Placements()[index].node;
  if (ScrollList* list = ListAbove(node)) list->ScrollTo(node);

  const auto placed = stage.Placements();
  const Placed& target = placed[index];
  if (!WantsTaps(target)) {
    return {.error = Cat(path, target.enabled ? " takes no taps" : " is disabled")};
  }
  if (const auto point = TouchPoint(stage, target)) return {point};
  const Rect in_view = target.rect.Intersection(target.placement.clip);
  const Placed* cover = in_view.empty() ? nullptr : stage.HitTest(in_view.centre());
  if (!cover) return {.error = Cat(path, " is out of view")};
  return {.error = Cat(path, " is covered by ", paths[cover - placed.data()])};
}

}  // namespace happo
