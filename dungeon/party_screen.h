// Before a battle: choosing the three that fight, and the tactic of each place.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "monsters/monster_grid.h"
#include "monsters/tactics_list.h"

namespace happo {

class PartyScreen {
 public:
  // `on_start` is called once the party is complete.
  PartyScreen(DungeonFrame& frame, const MonsterGrid::OnIcon& on_info,
              std::function<void()> on_start);

  void OpneSortie();

 private:
  struct Place {
    MonsterShortIcon monster;
    Button* O_SortieTactics;
  };

  void AddPlace(int place);
  void ShowParty();
  void SortireSet(int slot);
  void UnSetSortie(int place);
  void SortireStart();
  void OpneTacticsList(int place);
  void SetTactis(int place, int TacticsID);

  DungeonFrame& frame_;
  UserData& userData_;
  std::function<void()> on_start_;
  Node& screen_;
  Label& title_;
  Node& party_;
  Label& hint_;
  Node* no_reserve_ = nullptr;
  MonsterGrid O_SortireMonsterList;
  Button& start_;
  std::vector<Place> places_;
  TacticsList tactics_;
};

}  // namespace happo
