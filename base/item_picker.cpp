/*
 * Shows one chosen item in the showcase and its page in a grid whose eight tiles are reused for
 * every page. A tap, Opne and a purchase all go through OpneItemData, which records the choice,
 * sets the buttons and redraws the page with a step of 0. The pager calls SwitchItemList directly,
 * which turns the page and leaves the choice alone.
 */
#include "base/item_picker.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "platform/rules/numbers.h"
#include "savedata/new_run.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int PageCount = 5;
constexpr float TileHeight = 136;

std::string CountLine(Item item) {
  // Codes from DataItemcount upwards have no starting supply to tell, so the table is not read for
  // them.
  if (Code(item) >= DB::DataItemcount) return "遺物";
  return Cat("初期所持 : ", StartingSupplies[item], "個");
}

}  // namespace

ItemPicker::ItemPicker(Node& column, BaseFrame& frame, Use use, std::function<void(Item)> on_set)
    : frame_(frame),
      use_(use),
      showcase_(column),
      grid_(column.Grid("", PageSize / 2, theme::Gap).Height(2 * TileHeight + theme::Gap)),
      pager_(column, PageCount, [this](int step) { SwitchItemList(step); }),
      set_(AddMainButton(column, "Set", "SET", [this, on_set] { on_set(Checking_ItemNumber); })),
      unlock_(column, "アンロック", "アンロック済み", [this] { Unlock(); }) {
  for (int place = 0; place < PageSize; ++place) AddTile(place);
}

void ItemPicker::AddTile(int place) {
  auto& frame = grid_.Stack(Cat("Item", place)).Height(TileHeight);
  frame.OnTap([this, place] { OpneItemData(ItemAt(place)); });
  auto& icon = frame.Image("Icon").Size(112);
  O_ItemList[place] = {&frame, &icon, &AddCornerLock(frame)};
}

void ItemPicker::Opne(Item item) {
  // The page must be set first, since OpneItemData redraws whichever page is current. Code 19
  // gives page 19 / 8 = 2, where ItemAt(3) leads back to 2 * 8 + 3 = 19.
  Now_OpenItemList = Code(item) / PageSize;
  OpneItemData(item);
}

void ItemPicker::SwitchItemList(int num) {
  Now_OpenItemList = Wrap(Now_OpenItemList + num, PageCount);
  pager_.ShowPage(Now_OpenItemList);
  for (int place = 0; place < PageSize; ++place) {
    const Item item = ItemAt(place);
    const auto& [frame, icon, lock] = O_ItemList[place];
    // A page can run past the last code. Such a tile is hidden and skipped before its icon and its
    // lock are looked up.
    frame->Show(Code(item) < DB::DataArtifactCount);
    if (!frame->shown()) continue;
    icon->SetSprite(sprites::ItemIcon(item));
    ShowPick(*frame, *lock, item == Checking_ItemNumber, !frame_.userData().Unlock_Item[item]);
  }
}

void ItemPicker::OpneItemData(Item item) {
  Checking_ItemNumber = item;
  const bool unlocked = frame_.userData().Unlock_Item[item];
  showcase_.Present({.sprite = sprites::ItemIcon(item),
                     .name = DB::ItemInfoName[item],
                     .facts = CountLine(item),
                     .description = DB::ItemInfo[item],
                     .locked = !unlocked});

  // In the dungeon an unlocked item gets SET and a locked one its price. The shop shows the price
  // or the sold-out note, and the book neither.
  const bool settable = unlocked && use_ == Use::Dungeon;
  set_.Show(settable);
  unlock_.Offer(price::Item, unlocked);
  if (settable || use_ == Use::Book) unlock_.Hide();
  SwitchItemList(0);
}

void ItemPicker::Unlock() {
  frame_.Report(UnlockItem(frame_.userData(), Checking_ItemNumber), Message::ItemUnlocked);
  OpneItemData(Checking_ItemNumber);
}

}  // namespace happo
