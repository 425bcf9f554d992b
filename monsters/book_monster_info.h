// The detail pop-up at the base, for the monster book, the summons and the kept monsters.
#pragma once

#include "monsters/monster_detail.h"
#include "savedata/user_data.h"

namespace happo {

class BookMonsterInfo {
 public:
  explicit BookMonsterInfo(const Services& services)
      : kept_(services.userData), detail_(services) {}

  void OpneInfo(int MonsterID) { Opne(NewMonster(MonsterID, 1)); }
  void OpneIMInfo(int ImNumber) { Opne(kept_.KeptMonster(ImNumber)); }

 private:
  void Opne(const Monster& monster) {
    detail_.Opne(monster, {.values = StatTable::Values::Ranks, .shows_id = true});
  }

  const KeptData& kept_;
  MonsterDetail detail_;
};

}  // namespace happo
