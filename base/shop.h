// The shop: the goddess behind its menu, and the pages that the menu leads to.
#pragma once

#include "base/arena_shop.h"
#include "base/goddess.h"
#include "base/item_picker.h"
#include "base/keep_shop.h"
#include "base/operator_picker.h"
#include "base/tactics_shop.h"

namespace happo {

struct ShopHooks {
  std::function<void()> on_back, open_summons;
};

class Shop {
 public:
  Shop(BaseFrame& frame, GoddessTalk& talk, ShopHooks hooks);

  // From home, with a word from the goddess.
  void Enter();
  void OpneShopScreen();

 private:
  void OpnePage(Node& page, std::string_view title);
  void OpneShopOperator();
  void OpneUnlockItem();
  void OpneAddKeepSlot();
  void OpneShopArenaContents();

  BaseFrame& frame_;
  ShopHooks hooks_;
  Node &O_ShopScreen, &O_ShopOperator, &O_ShopItem, &O_AddKeepSlot, &Screen_ShopArena;
  Goddess goddess_;
  OperatorPicker operators_;
  ItemPicker items_;
  KeepShop keeps_;
  TacticsShop tactics_;
  ArenaShop arena_;
  Button* O_ShopTacticsButton;
};

}  // namespace happo
