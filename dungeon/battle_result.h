// After a won battle: the three beaten enemies, of which one may join.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "monsters/monster_flame.h"
#include "monsters/monster_question.h"

namespace happo {

class MonsterMenu;
class TutorialController;

class BattleResult {
 public:
  // `on_decided` follows either answer, and leads on from the room.
  BattleResult(DungeonFrame& frame, TutorialController& tutorial, MonsterMenu& monsters,
               std::function<void()> on_decided);

  void OpneBattleResult();
  // Offers the recruits only while the roster has room.
  void ShowRoom();

 private:
  void SolicitationCheckOpne(int enemy);
  void Solicitation(int enemy);
  void Solicitation_Skip() { Solicitation(EmptyMarker); }

  DungeonFrame& frame_;
  UserData& userData_;
  std::function<void()> on_decided_;
  std::vector<MonsterFlame> O_BattleResultMonsterFlame;
  std::vector<Button*> O_SolicitationButton;
  Label* O_BattleResult_Atention;
  MonsterQuestion O_SolicitationCheck;
};

}  // namespace happo
