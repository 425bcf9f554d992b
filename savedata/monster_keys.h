// The keys of one monster, which the roster, the enemies and the kept monsters have in common.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/ids.h"
#include "savedata/keys.h"
#include "savedata/monster.h"

namespace happo {

namespace allowed {

inline constexpr Allowed MonsterID{.max = CatalogueMonsterCount - 1, .also = IsFusionOnly};
inline constexpr Allowed SkillID{
    .max = CatalogueMonsterCount - 1, .fallback = NormalAttack, .also = IsFusionOnly};
inline constexpr Allowed SkillCount = Count(SkillPlaces);  // 0 in a kept slot never filled
inline constexpr Allowed TacticsID = Below(TacticsCount);

}  // namespace allowed

class MonsterKeys {
 public:
  enum class Spelling {
    Numbered,  // UM_dna_5_3
    Capitals,  // IM_DNA_5
  };

  MonsterKeys(Keys& keys, std::string_view prefix, int slot, Spelling spelling = Spelling::Numbered)
      : keys_(keys), prefix_(prefix), slot_(slot), spelling_(spelling) {}

  void Nature(Monster& monster);    // kind, level, skills and DNA
  void Strength(Monster& monster);  // HP and stats
  void Bonuses(Monster& monster);
  void AddedRanks(Monster& monster);

 private:
  std::string Key(std::string_view attribute) const;

  Keys& keys_;
  std::string_view prefix_;
  int slot_;
  Spelling spelling_;
};

}  // namespace happo
