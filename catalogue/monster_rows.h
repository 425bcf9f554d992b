// Everything the catalogue knows about one kind of monster.
#pragma once

#include <string_view>

#include "catalogue/codes.h"

namespace happo {

struct MonsterRow {
  int id;
  std::string_view name;
  Element element;
  MonsterFamily family;
  int HP, ATK, DEF, POW, SPD;  // ranks, 1 to 8
  int slots;                   // skills it can inherit in fusion
  int weight = 0;  // 5 common to 1 rare; fusion-only kinds are never drawn and have none
};

}  // namespace happo
