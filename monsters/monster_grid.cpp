#include "monsters/monster_grid.h"

namespace happo {

MonsterGrid::MonsterGrid(Node& parent, std::string name, int count, const OnIcon& on_tap,
                         const OnIcon& on_info)
    : list_(parent.ScrollList(std::move(name))), grid_(list_.Grid("", Across, theme::Gap)) {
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
