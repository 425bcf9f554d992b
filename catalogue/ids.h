// Which numbers name a monster, a skill or a DNA.
#pragma once

#include <array>

#include "catalogue/codes.h"

namespace happo {

// Kinds 0 to 280 are met and summoned; kinds 1001 to 1050 come only from fusing one particular
// pair.
inline constexpr int CatalogueMonsterCount = 281;
inline constexpr int FirstFusionOnlyID = 1001;
inline constexpr int FusionOnlyCount = 50;
inline constexpr int MonsterCount = CatalogueMonsterCount + FusionOnlyCount;

// Every kind brings the skill of its own number, and everyone has the normal attack besides.
inline constexpr int NormalAttack = EmptyMarker;
inline constexpr int UnlimitedUses = EmptyMarker;

inline constexpr int DNACount = 55;

constexpr bool IsCatalogueMonster(int id) { return id >= 0 && id < CatalogueMonsterCount; }
constexpr bool IsFusionOnly(int id) {
  return id >= FirstFusionOnlyID && id < FirstFusionOnlyID + FusionOnlyCount;
}
constexpr bool IsMonsterID(int id) { return IsCatalogueMonster(id) || IsFusionOnly(id); }
constexpr bool IsSkillID(int id) { return IsMonsterID(id) || id == NormalAttack; }
constexpr bool IsTacticsID(int id) { return id >= 0 && id < TacticsCount; }

// Every kind, in ascending order.
inline constexpr std::array<int, MonsterCount> MonsterIDs = [] {
  std::array<int, MonsterCount> ids{};
  for (int i = 0; i < MonsterCount; ++i) {
    ids[i] = IsCatalogueMonster(i) ? i : FirstFusionOnlyID + i - CatalogueMonsterCount;
  }
  return ids;
}();

// Every kind's own skill, then the normal attack.
inline constexpr std::array<int, MonsterCount + 1> SkillIDs = [] {
  std::array<int, MonsterCount + 1> ids{};
  for (int i = 0; i < MonsterCount; ++i) ids[i] = MonsterIDs[i];
  ids.back() = NormalAttack;
  return ids;
}();

}  // namespace happo
