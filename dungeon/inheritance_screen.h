// After a run: choosing the monsters to keep for later ones, and the slot that each goes into.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "monsters/monster_grid.h"
#include "monsters/monster_question.h"

namespace happo {

class MonsterMenu;

class InheritanceScreen {
 public:
  InheritanceScreen(DungeonFrame& frame, MonsterMenu& monsters, std::function<void()> on_leave);

  // From the result screen, which stays in reach until a monster is kept.
  void OpneMonsterInheritanceList();
  // After a restart, when there is no result to go back to.
  void Resume();

 private:
  void ShowAllowance();
  void IMMonsterSet(int slot);
  void OpneIMMonstarList();
  void IMMonsterSlotSet(int kept_slot);
  void MonsterInheritanceAdd(int kept_slot);

  DungeonFrame& frame_;
  UserData& userData_;
  Node& screen_;
  Node& MonsterInheritance_12BackButton;
  Label& T_Inherritance_Info;
  Label& hint_;
  MonsterGrid MonsterInheritanceFlame;
  Node& farewell_;
  Button& MonsterInheritance_TopButton;
  PopUp O_IMSlotList;
  MonsterGrid O_IMMonsterIcon;
  MonsterQuestion O_IMCheckPopUp;
  int CheckingImNumber = 0;  // the roster slot being kept
};

}  // namespace happo
