// Using meat, a potion or a level seed: at once, or after a question if the options say so.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "frame/question.h"

namespace happo {

class MonsterMenu;

class ItemUse {
 public:
  ItemUse(DungeonFrame& frame, MonsterMenu& monsters);

  void StaminaHealCheck();
  // These two are for the monster in the detail view.
  void HealingCheck();
  void LevelUpCheck();
  // Their questions are not asked while recruits are on offer.
  bool IsBarred(Item item) const;

 private:
  bool AsksFirst() const;
  void Check(Item item, Message lacking, std::string_view question, int slot,
             std::function<void()> use);
  void StaminaHealStart();
  void HealingStart(int slot);
  void LevelUpStart(int slot);
  void ShowMonster(int slot);
  void Finish(Message message);

  DungeonFrame& frame_;
  UserData& userData_;
  MonsterMenu& monsters_;
  Question question_;
  Image& picture_;
};

}  // namespace happo
