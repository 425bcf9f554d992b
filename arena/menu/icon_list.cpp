/*
 * Creates a tile for every icon up front, then shows or hides them by what the player has unlocked
 * each time the list opens. A tap stores the icon, saves and reports back.
 */
#include "arena/menu/icon_list.h"

#include "catalogue/sprites.h"
#include "savedata/user_data.h"

namespace happo {

IconList::IconList(Node& screen, UserData& userData, std::function<void()> on_set)
    : userData_(userData), on_set_(std::move(on_set)) {
  auto& pane = screen.Column("", theme::Margin).Box(theme::Pane).Pad(theme::Margin);
  pane.Label("Words", theme::Body.Centred(), "ランキングと対戦相手に表示されます");
  auto& grid = pane.Grid("", 4, theme::Gap);
  for (int icon = 0; icon < ArenaIconCount; ++icon) {
    auto& tile = grid.Stack(Cat("Icon", icon)).Aspect(1).Pad(12);
    tile.OnTap([this, icon] { SetIconList(icon); }).Image("Picture", sprites::ArenaIcon(icon));
    ArenaIconLists[icon] = &tile;
  }
  shop_hint_ = &pane.Label("Hint", theme::Caption.Centred(), "アイコンは [SHOP] で増やせます");
}

void IconList::OpenIconList() {
  for (int icon = 0; icon < ArenaIconCount; ++icon) {
    // An icon appears if it is unlocked by itself or arenaaddicon1 is set. The plain BoxStyle
    // clears the mark from a tile chosen earlier.
    ArenaIconLists[icon]
        ->Show(userData_.UnlockArenaIcon[icon] || userData_.arenaaddicon1)
        .Box(icon == userData_.ArenaIcon ? theme::Chosen.Rounded(30) : BoxStyle{});
  }
  shop_hint_->Show(!userData_.arenaaddicon1);
}

void IconList::SetIconList(int Num) {
  userData_.ArenaIcon = Num;
  userData_.ArenaDeck_SAVE();
  // Called last, so the listener already finds the new icon in place.
  on_set_();
}

}  // namespace happo
