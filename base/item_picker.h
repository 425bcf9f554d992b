// The items, eight to a page, and what the one tapped does. A locked one can be unlocked on the
// spot, and only an unlocked one can be set.
#pragma once

#include "base/base_frame.h"
#include "base/fittings.h"
#include "base/showcase.h"
#include "frame/pager.h"
#include "savedata/slots.h"

namespace happo {

class ItemPicker {
 public:
  // The book only shows them, and the shop sets none.
  enum class Use { Dungeon, Shop, Book };

  // Fills `column`.
  ItemPicker(Node& column, BaseFrame& frame, Use use, std::function<void(Item)> on_set = {});

  // Turns to the item's page and shows it.
  void Opne(Item item);
  Node& set_button() const { return set_; }

 private:
  static constexpr int PageSize = 8;

  struct Tile {
    Node* frame;
    Image* icon;
    Node* lock;
  };

  void AddTile(int place);
  Item ItemAt(int place) const { return Item{Now_OpenItemList * PageSize + place}; }
  void SwitchItemList(int num);
  void OpneItemData(Item item);
  void Unlock();

  BaseFrame& frame_;
  Use use_;
  Showcase showcase_;
  Node& grid_;
  Pager pager_;
  Button& set_;
  BuyButton unlock_;
  Slots<Tile, PageSize> O_ItemList{};
  int Now_OpenItemList = 0;
  Item Checking_ItemNumber{};
};

}  // namespace happo
