// The numbers of the items, the temple items and the support effects of crystals.
#pragma once

#include "catalogue/codes.h"

namespace happo {

// The first three are used up; the others are artifacts, held at most once.
// clang-format off
enum class Item {
  Meat, Potion, LevelSeed,
  MonsterBook,                                                         // shows the enemies' stats
  Container, Bag,                                                      // more roster places
  Amber,                                                               // each step heals
  EarthMateria, FireMateria, WaterMateria, LightMateria, DarkMateria,  // stats, in the order of Element
  HPCore, ATKCore, DEFCore, POWCore, SPDCore,                          // fusion bonus, in the order of Stat
  Stele,                                                               // one more use of the first skill
  RedBerry, BlueBerry, PinkBerry,                                      // level of the fused, summoned, recruited
  Pot,                                                                 // a level at every camp
  Torch, Boots, Lantern,                                               // more stamina
  DungeonMap,                                                          // shows the boss room
  Mandragora, RedCore,                                                 // a chance of a level after a battle
  WhiteRose,                                                           // recruits more often
  WorldTreeSoil, Amethyst,                                             // more camps
  BombFruit, LuckySymbol,                                              // more chests
  None = EmptyMarker,
};
// clang-format on

constexpr Item MateriaOf(Element element) { return Item{Code(Item::EarthMateria) + Code(element)}; }
constexpr Item CoreOf(Stat stat) { return Item{Code(Item::HPCore) + Code(stat)}; }

// What a temple offers. The runes are in the order of Stat.
enum class EXTRAItem { Elixir, HPRune, ATKRune, DEFRune, POWRune, SPDRune };
inline constexpr int EXTRAItemCount = 6;

// The runs of five are in the order of MonsterFamily or Element.
// clang-format off
enum class SupportSkill {
  RaiseATK, RaiseDEF, RaisePOW, RaiseSPD,
  LowerATK, LowerDEF, LowerPOW, LowerSPD,
  Heal, Damage, FirstSkillUses, OtherSkillUses, Cover,
  HumanoidBonus, UndeadBonus, SpiritBonus, BeastBonus, DragonBonus,
  EarthBonus,    FireBonus,    WaterBonus,    LightBonus,    DarkBonus,
  EarthTerrain,  FireTerrain,  WaterTerrain,  LightTerrain,  DarkTerrain,
  EarthWeakness, FireWeakness, WaterWeakness, LightWeakness, DarkWeakness,
  None = EmptyMarker,
};
// clang-format on

constexpr SupportSkill BonusFor(MonsterFamily family) {
  return SupportSkill{Code(SupportSkill::HumanoidBonus) + Code(family)};
}
constexpr SupportSkill BonusFor(Element element) {
  return SupportSkill{Code(SupportSkill::EarthBonus) + Code(element)};
}
constexpr SupportSkill WeaknessOf(Element element) {
  return SupportSkill{Code(SupportSkill::EarthWeakness) + Code(element)};
}

}  // namespace happo
