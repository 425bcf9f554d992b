// A chest: three items, of which the party takes one.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "monsters/item_panel_prefab.h"

namespace happo {

class TutorialController;

class ChestRoom {
 public:
  ChestRoom(DungeonFrame& frame, TutorialController& tutorial);

  void OpneChestPanel();

 private:
  void ChoiceChestItem(int offer);

  DungeonFrame& frame_;
  UserData& userData_;
  ScrollList& list_;
  std::vector<ItemPanelPrefab> O_ChestItemPanel;
};

}  // namespace happo
