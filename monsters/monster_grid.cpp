#include "monsters/monster_grid.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/layout.h"

namespace happo {
namespace {

// A short last row stands in the middle under the rows above it. A list that asks for it takes
// cards as large as let all its icons fit its room, from three abreast up to two abreast across
// the whole width: fewer and larger columns, or the same three narrowed to a block in the middle.
class IconGrid : public Node {
 public:
  static constexpr int Fewest = 2;
  static constexpr float MeaningfulGain = 1.1f;

  IconGrid(Stage& stage, std::string name, int across)
      : Node(stage, std::move(name)), across_(across) {
    layout_.flow = Flow::Grid;
    layout_.columns = across;
    layout_.gap = theme::Gap;
  }

  void Widen() { widens_ = true; }

  void LaidOut(float) override {
    if (widens_) FitCards();
    CentreShortRow();
  }

 private:
  // The list's own room decides, not the icons', so the choice settles in one more pass.
  void FitCards() {
    const int columns_before = layout_.columns;
    const std::optional<float> width_before = layout_.width;
    const Rect room = parent()->frame().Inset(parent()->layout().padding);
    const int shown = static_cast<int>(
        std::ranges::count_if(children(), [](const auto& child) { return child->shown(); }));
    // Three abreast across the whole room is the smallest a card is drawn; no fit is larger. Fewer
    // columns must give cards a tenth larger at least: a few units are not worth a row's bare ends.
    int best_columns = across_;
    float best = CellWidth(room.width, across_);
    for (int columns = Fewest; columns < across_ && shown > 0; ++columns) {
      const float card = FittingCard(room, columns, shown);
      if (card > best * MeaningfulGain) best_columns = columns, best = card;
    }
    layout_.columns = best_columns;
    const float full = CellWidth(room.width, best_columns);
    layout_.width = best < full - 1
                        ? std::optional{best * best_columns + layout_.gap * (best_columns - 1)}
                        : std::nullopt;
    if (layout_.columns != columns_before || layout_.width != width_before) NeedsLayout();
  }

  float CellWidth(float width, int columns) const {
    return (width - layout_.gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  }

  // The widest card, up to the column's whole width, with which `shown` icons in `columns` fit the
  // room's height. A card is as much taller than wide at any width, its picture being square.
  float FittingCard(Rect room, int columns, int shown) {
    layout_.columns = columns;
    const float full = CellWidth(room.width, columns);
    const Insets padding = layout().padding;
    const float height = HeightOfChildren(*this, room.width) + padding.top + padding.bottom;
    if (height <= room.height) return full;
    const int rows = (shown + columns - 1) / columns;
    return full - (height - room.height) / static_cast<float>(rows);
  }

  void CentreShortRow() {
    std::vector<Node*> shown;
    for (const auto& child : children()) {
      if (child->shown()) shown.push_back(child.get());
    }
    const int columns = layout().columns;
    const int last = static_cast<int>(shown.size()) % columns;
    if (last == 0) return;
    const Rect area = frame().Inset(layout().padding);
    const float pitch = (area.width + layout().gap) / static_cast<float>(columns);
    const float shift = pitch * static_cast<float>(columns - last) / 2;
    for (Node* icon : std::span(shown).last(last)) {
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
  list_.Justify(Align::Centre);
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
