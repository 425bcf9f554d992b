// Every item and artifact, eight to a page, with those not held locked.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "frame/pager.h"
#include "monsters/item_panel_prefab.h"

namespace happo {

class ItemScreen {
 public:
  ItemScreen(DungeonFrame& frame, const std::function<void()>& use_meat);

  void OpneItem();
  void ShowItems();

 private:
  void SwitchItemList(int step);

  DungeonFrame& frame_;
  Node& screen_;
  ScrollList& list_;
  Pager pager_;
  std::vector<ItemPanelPrefab> O_ItemList;
  int Now_OpenItemList = 0;
};

}  // namespace happo
