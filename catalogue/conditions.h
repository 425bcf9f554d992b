// The conditions of a battler, who has at most one at a time.
#pragma once

#include "catalogue/codes.h"

namespace happo {

// clang-format off
enum class Condition {
  GuardEarth,  GuardFire,  GuardWater,  GuardLight,  GuardDark,  GuardAll,   // takes half damage
  ImmuneEarth, ImmuneFire, ImmuneWater, ImmuneLight, ImmuneDark, ImmuneAll,  // takes no damage
  WeakEarth,   WeakFire,   WeakWater,   WeakLight,   WeakDark,   WeakAll,    // takes double damage
  BoostEarth,  BoostFire,  BoostWater,  BoostLight,  BoostDark,  BoostAll,   // deals double damage
  Cover,   // takes the hits aimed at its allies
  Stun,    // loses its next action
  Revive,  // comes back once with 1 HP
  None = EmptyMarker,
};
// clang-format on
inline constexpr int ConditionCount = 27;

constexpr Condition GuardAgainst(Element element) {
  return Condition{Code(Condition::GuardEarth) + Code(element)};
}
constexpr Condition ImmuneTo(Element element) {
  return Condition{Code(Condition::ImmuneEarth) + Code(element)};
}
constexpr Condition WeakTo(Element element) {
  return Condition{Code(Condition::WeakEarth) + Code(element)};
}
constexpr Condition BoostOf(Element element) {
  return Condition{Code(Condition::BoostEarth) + Code(element)};
}

constexpr std::string_view ConditionName(Condition condition) {
  // clang-format off
  constexpr std::array<std::string_view, ConditionCount> names{
      "鉄壁【地】", "鉄壁【炎】", "鉄壁【水】", "鉄壁【光】", "鉄壁【闇】", "鉄壁【全】",
      "無敵【地】", "無敵【炎】", "無敵【水】", "無敵【光】", "無敵【闇】", "無敵【全】",
      "弱点【地】", "弱点【炎】", "弱点【水】", "弱点【光】", "弱点【闇】", "弱点【全】",
      "強化【地】", "強化【炎】", "強化【水】", "強化【光】", "強化【闇】", "強化【全】",
      "守護", "行動不能", "復活"};
  // clang-format on
  return condition == Condition::None ? std::string_view{} : names[Code(condition)];
}

}  // namespace happo
