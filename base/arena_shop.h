// The shop's two pages of arena expansions: more decks, and more profile icons.
#pragma once

#include "base/base_frame.h"
#include "base/fittings.h"
#include "frame/pager.h"
#include "frame/question.h"
#include "savedata/slots.h"

namespace happo {

class ArenaShop {
 public:
  ArenaShop(Node& column, BaseFrame& frame);

  void OpneShopArenaContents();

 private:
  Node& AddPage(ArenaExpansion expansion);
  void SwitchArenaShopContents(int Num);
  void OpneBuyArenaShopContents();
  void Buy();

  BaseFrame& frame_;
  Node& pages_;
  Pager pager_;
  BuyButton buy_;
  Question ArenaShopBuyCheck;
  Slots<Node*, ArenaExpansionCount> ShopArenaContents{};
  ArenaExpansion CheckingShopArenaContents{};
};

}  // namespace happo
