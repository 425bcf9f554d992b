// A temple: the elixir, or one of two runes for a monster of the player's choice.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "monsters/item_panel_prefab.h"
#include "monsters/monster_grid.h"

namespace happo {

class TempleRoom {
 public:
  TempleRoom(DungeonFrame& frame, const MonsterGrid::OnIcon& on_info);

  void OpneEXTRAItemPanel();

 private:
  void Back();
  void UseEXTRAItem(int offer);
  void RankUpMonster(int slot);
  void Leave(Message message);

  DungeonFrame& frame_;
  UserData& userData_;
  Node& screen_;
  Label& T_EXTRAItemText;
  ScrollList& O_EXTRAItems;
  std::vector<ItemPanelPrefab> O_ChestEXTRAItemPanel;
  MonsterGrid O_RankUpMonsterList;
  Stat Now_OpneEXTRAItemRankUp{};
};

}  // namespace happo
