/*
 * Builds the shop menu and its pages, and moves between them. Enter and every way back from a page
 * go through OpneShopScreen, while OpnePage puts a page on screen before its picker or shop is
 * opened. The pages are built with the shop and reused on each visit.
 */
#include "base/shop.h"

#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// The first that is for sale, or the last that was.
Operator OperatorToShow(const ProgressData& progress) {
  // Walks up from Priest past those already unlocked. It stops at Supporter even when that one is
  // unlocked too, so the result stays in range.
  int who = Code(Operator::Priest);
  while (who < Code(Operator::Supporter) && progress.Unlock_Operator[who]) ++who;
  return Operator{who};
}

}  // namespace

// The screens are declared before the goddess and the pages in the header, and must stay so,
// because those are built on them.
Shop::Shop(BaseFrame& frame, GoddessTalk& talk, ShopHooks hooks)
    : frame_(frame),
      hooks_(std::move(hooks)),
      O_ShopScreen(frame.AddScreen("Shop")),
      O_ShopOperator(frame.AddScreen("OperatorShop")),
      O_ShopItem(frame.AddScreen("ItemShop")),
      O_AddKeepSlot(frame.AddScreen("KeepShop")),
      Screen_ShopArena(frame.AddScreen("ArenaShop")),
      goddess_(O_ShopScreen, frame.services(), talk),
      operators_(O_ShopOperator, frame, OperatorPicker::Use::Shop),
      items_(O_ShopItem, frame, ItemPicker::Use::Shop),
      keeps_(O_AddKeepSlot, frame),
      tactics_(frame),
      arena_(Screen_ShopArena, frame) {
  // Reads hooks_, since the parameter has been moved from by now.
  auto& gacha = AddMainButton(O_ShopScreen, "Summons", "MONSTER GACHA", hooks_.open_summons);
  gacha.SetIcon("Icon/portal", 80).Height(144);
  auto& menu = O_ShopScreen.Grid("", 3, theme::Gap);
  AddMenuTile(menu, "Operators", "Icon/person", "オペレーター", "OPERATOR",
              [this] { OpneShopOperator(); });
  AddMenuTile(menu, "Items", "Icon/backpack", "アイテム", "ITEM", [this] { OpneUnlockItem(); });
  AddMenuTile(menu, "Keeps", "Icon/chest", "継承枠", "KEEP", [this] { OpneAddKeepSlot(); });
  auto& battle_goods = O_ShopScreen.Row("", theme::Gap);
  AddMenuTile(battle_goods, "Arena", "Icon/swords", "アリーナ拡張", "ARENA", [this] {
    OpneShopArenaContents();
  }).Grow();
  // Kept because OpneShopScreen shows or hides this tile, and set only here, so that method must
  // not run before the constructor reaches this line.
  O_ShopTacticsButton =
      &AddMenuTile(battle_goods, "Tactics", "Icon/tactics", "戦術", "TACTICS", [this] {
         tactics_.OpneTacticsList();
       }).Grow();
}

void Shop::Enter() {
  OpneShopScreen();
  goddess_.GoddesTouch(GoddessTalk::SummonHint);
}

void Shop::OpneShopScreen() {
  // on_back is copied and not moved, as the menu is opened again after each page.
  frame_.CallScreen(O_ShopScreen, "SHOP", hooks_.on_back);
  // Set on each opening, so a change of stage shows the next time the menu comes up.
  O_ShopTacticsButton->Show(frame_.userData().UnlockTacticsFlag != TacticsStage::Locked);
}

// Back from a page leads to the menu and not out of the shop. It skips Enter, so the goddess does
// not repeat her greeting.
void Shop::OpnePage(Node& page, std::string_view title) {
  frame_.CallScreen(page, title, [this] { OpneShopScreen(); });
}

void Shop::OpneShopOperator() {
  OpnePage(O_ShopOperator, "オペレーター");
  operators_.Opne(OperatorToShow(frame_.userData()));
}

void Shop::OpneUnlockItem() {
  // She speaks on the way to the items, which the other page methods here do without.
  goddess_.GoddesTouch(GoddessTalk::SummonHint);
  OpnePage(O_ShopItem, "アイテム");
  items_.Opne(Item::Meat);
}

void Shop::OpneAddKeepSlot() {
  OpnePage(O_AddKeepSlot, "継承枠");
  keeps_.OpneAddKeepSlot();
}

void Shop::OpneShopArenaContents() {
  OpnePage(Screen_ShopArena, "アリーナ拡張");
  arena_.OpneShopArenaContents();
}

}  // namespace happo
