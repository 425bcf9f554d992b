#include "monsters/monster_grid.h"

#include "platform/layout.h"

namespace happo {
namespace {

// A short row stands in the middle, and a list that asks for it takes fewer and larger columns
// while all its icons fit it that way.
class IconGrid : public Node {
 public:
  static constexpr int Fewest = 2;

  IconGrid(Stage& stage, std::string name, int across)
      : Node(stage, std::move(name)), across_(across) {
    layout_.flow = Flow::Grid;
    layout_.columns = across;
    layout_.gap = theme::Gap;
  }

  void Widen() { widens_ = true; }

  void LaidOut(float) override {
    if (widens_) FitColumns();
    CentreShortRow();
  }

 private:
  // The list's own room decides, not the icons', so the choice settles in one more pass.
  void FitColumns() {
    const int before = layout_.columns;
    const Rect room = parent()->frame().Inset(parent()->layout().padding);
    layout_.columns = Fewest;
    const Insets padding = layout().padding;
    const bool fits =
        HeightOfChildren(*this, frame().width) + padding.top + padding.bottom <= room.height;
    layout_.columns = fits ? Fewest : across_;
    if (layout_.columns != before) NeedsLayout();
  }

  void CentreShortRow() {
    std::vector<Node*> shown;
    for (const auto& child : children()) {
      if (child->shown()) shown.push_back(child.get());
    }
    const int columns = layout().columns;
    if (shown.empty() || static_cast<int>(shown.size()) >= columns) return;
    const Rect area = frame().Inset(layout().padding);
    const float pitch = (area.width + layout().gap) / static_cast<float>(columns);
    const float shift = pitch * static_cast<float>(columns - static_cast<int>(shown.size())) / 2;
    for (Node* icon : shown) {
      Rect place = icon->frame();
      place.x += shift;
      LayOut(*icon, place);
    }
  }

  int across_;
  bool widens_ = false;
};

}  // namespace

MonsterGrid::MonsterGrid(Node& parent, std::string name, int count, const OnIcon& on_tap,
                         const OnIcon& on_info)
    : list_(parent.ScrollList(std::move(name))), grid_(list_.Add<IconGrid>("", Across)) {
  for (int i = 0; i < count; ++i) {
    auto& icon = icons_.emplace_back(grid_, Cat("Slot", i), [=] { on_tap(i); });
    if (on_info) icon.AddButton("Info", "Icon/info", [=] { on_info(i); });
  }
}

MonsterGrid& MonsterGrid::InTray() {
  in_tray_ = true;
  grid_.Box(theme::Well).Pad(theme::Tight);
  return *this;
}

MonsterGrid& MonsterGrid::Widen() {
  static_cast<IconGrid&>(grid_).Widen();
  return *this;
}

void MonsterGrid::FitTray() {
  if (!in_tray_) return;
  const auto shown = std::ranges::count_if(icons_, [](auto& icon) { return icon.node().shown(); });
  grid_.Box(shown >= Across ? theme::Well : BoxStyle{});
}

void MonsterGrid::ShowRoster(const RosterData& roster, HPBars bars) {
  for (int slot = 0; slot < size(); ++slot) {
    MonsterShortIcon& icon = icons_[slot];
    icon.node().Show(slot < roster.UM_Count);
    if (slot >= roster.UM_Count) continue;
    if (bars == HPBars::Shown) {
      icon.IsntatnUserMonsterData(roster, slot);
    } else {
      icon.IsntatntRankUpUserMonsterData(roster, slot);
    }
  }
}

}  // namespace happo
