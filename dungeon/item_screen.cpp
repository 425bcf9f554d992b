/*
 * Pages through the items by refilling a fixed set of rows, built once, instead of making new ones
 * for each page.
 */
#include "dungeon/item_screen.h"

#include "platform/rules/numbers.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int PerPage = 8;
// Rounds up, so that a partly filled last page counts: 17 items give (17 + 7) / 8 = 3 pages, and
// 16 give 2.
constexpr int Pages = (DB::DataArtifactCount + PerPage - 1) / PerPage;

}  // namespace

ItemScreen::ItemScreen(DungeonFrame& frame, const std::function<void()>& use_meat)
    : frame_(frame),
      screen_(frame.AddScreen(DungeonScreen::Items, "ItemList", "アイテム・遺物")),
      list_(screen_.ScrollList("List", theme::Gap)),
      pager_(screen_, Pages, [this](int step) { SwitchItemList(step); }) {
  for (int row = 0; row < PerPage; ++row) O_ItemList.emplace_back(list_, Cat(row), use_meat);
}

void ItemScreen::OpneItem() {
  frame_.CallScreen(DungeonScreen::Items);
  Now_OpenItemList = 0;
  // A step of 0 stays on the page just set and draws it.
  SwitchItemList(0);
}

void ItemScreen::SwitchItemList(int step) {
  Now_OpenItemList = Wrap(Now_OpenItemList + step, Pages);
  pager_.ShowPage(Now_OpenItemList);
  list_.ScrollToTop();
  ShowItems();
}

void ItemScreen::ShowItems() {
  for (int item = Now_OpenItemList * PerPage; ItemPanelPrefab & panel : O_ItemList) {
    const bool exists = item < DB::DataArtifactCount;
    panel.node().Show(exists);
    // The number advances just for rows that are filled. With 18 items, the third page starts at
    // 16, fills two rows and hides the other six.
    if (exists) panel.InstantItemData(frame_.services().userData, Item{item++});
  }
}

}  // namespace happo
