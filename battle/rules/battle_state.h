// Everything that the rules know about one battle, as one copyable value.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/codes.h"
#include "catalogue/conditions.h"
#include "catalogue/ids.h"

namespace happo {

// A battler's slot: 0 to 2 are the player's monsters, 3 to 5 the enemies.
using BMNumber = int;

// Stats compound without bound, so amounts are worked out in 64 bits and saturate when they are
// stored.
using Amount = std::int64_t;

inline constexpr int SideSize = 3;
inline constexpr int BattlerCount = 2 * SideSize;
inline constexpr int SkillSlotCount = 5;
inline constexpr int RoundLimit = 30;

// The slot of the normal attack, which is not among the five.
inline constexpr int NoSlot = EmptyMarker;

template <class T>
using PerBattler = std::array<T, BattlerCount>;
using Side = std::array<BMNumber, SideSize>;

inline constexpr Side PlayerSide{0, 1, 2};
inline constexpr Side EnemySide{3, 4, 5};
inline constexpr PerBattler<BMNumber> Everyone{0, 1, 2, 3, 4, 5};

constexpr bool IsPlayer(BMNumber battler) { return battler < SideSize; }
constexpr const Side& SideOf(BMNumber battler) {
  return IsPlayer(battler) ? PlayerSide : EnemySide;
}
constexpr const Side& FoesOf(BMNumber battler) {
  return IsPlayer(battler) ? EnemySide : PlayerSide;
}

// The stats that can be guarded or boosted for a round: all but HP.
inline constexpr std::array CombatStats{Stat::ATK, Stat::DEF, Stat::POW, Stat::SPD};

template <class T>
constexpr PerBattler<T> ForEveryone(T value) {
  return {value, value, value, value, value, value};
}

// Skills that have no routine to speak of, because the formulas themselves ask whether a battler
// holds them.
enum class Passive {
  Armour = 219,
  SPDGuard = 239,
  LastStand = 241,
  DEFGuard = 244,
  ATKGuard = 248,
  POWGuard = 256,
  StrongNormalAttack = 280,
  Unchanging = 1008,
};

struct BattleState {
  PerBattler<int> BM_ID{}, BM_LEVEL{};
  PerBattler<int> BM_HP{}, BM_MAXHP{}, BM_ATK{}, BM_DEF{}, BM_POW{}, BM_SPD{};
  // The part of each stat that is taken back when the round ends.
  PerBattler<int> BM_Round_ATK{}, BM_Round_DEF{}, BM_Round_POW{}, BM_Round_SPD{};
  PerBattler<Condition> BM_Condition = ForEveryone(Condition::None);
  PerBattler<int> BM_SKillCount{}, BM_AutoBattleSetting{};
  std::array<PerBattler<int>, SkillSlotCount> BM_Skill_ID{}, BM_Skill_Point{};  // [slot][battler]

  // This round's commands.
  PerBattler<int> UseSkill_ID = ForEveryone(NormalAttack);
  PerBattler<int> ActionSkillSlotNumber = ForEveryone(NoSlot);
  PerBattler<BMNumber> Target_ID{};

  int BattleRound = 0;
  PerBattler<BMNumber> BM_ActionSort = Everyone;
  int next_position = 0;  // in BM_ActionSort
  bool BM_Action_SkipFlag = false;
  bool CanDamageReactionFlag = true;
  bool CanChengeStatusFlag = true;

  bool arena = false;
  Element BattleFloorElement = Element::Earth;
  Operator UseOperatorNumber = Operator::None;  // of a dungeon run
  Operator ArenaDeckOperator = Operator::None;
  Operator EnemyOperator = Operator::None;

  // What the clear panel tells of each of the player's monsters.
  std::array<int, SideSize> AmountOfDamegeDealt{}, AmountOfDamegeReceived{},
      AmountOfStatusChenged{};

  int& stat(BMNumber battler, Stat which) { return (this->*Columns[Code(which)])[battler]; }
  int stat(BMNumber battler, Stat which) const { return (this->*Columns[Code(which)])[battler]; }
  int& round_boost(BMNumber battler, Stat which) {
    return (this->*BoostColumns[Code(which) - 1])[battler];
  }

  Amount Sum(const Side& side, Stat which) const {
    return Amount{stat(side[0], which)} + stat(side[1], which) + stat(side[2], which);
  }

  // Exactly 0: while the reactions to a hit run, its victim can be below 0 and is not down yet.
  bool IsDown(BMNumber battler) const { return BM_HP[battler] == 0; }

  // In any of the five slots, whatever its uses and the battler's skill count.
  bool Holds(BMNumber battler, int skill) const {
    for (const PerBattler<int>& slot : BM_Skill_ID) {
      if (slot[battler] == skill) return true;
    }
    return false;
  }
  bool Holds(BMNumber battler, Passive skill) const { return Holds(battler, Code(skill)); }

  Operator ArenaOperatorOf(BMNumber battler) const {
    return IsPlayer(battler) ? ArenaDeckOperator : EnemyOperator;
  }

  bool operator==(const BattleState&) const = default;

 private:
  using Column = PerBattler<int> BattleState::*;
  static constexpr std::array<Column, StatCount> Columns{&BattleState::BM_HP, &BattleState::BM_ATK,
                                                         &BattleState::BM_DEF, &BattleState::BM_POW,
                                                         &BattleState::BM_SPD};
  static constexpr std::array<Column, CombatStats.size()> BoostColumns{
      &BattleState::BM_Round_ATK, &BattleState::BM_Round_DEF, &BattleState::BM_Round_POW,
      &BattleState::BM_Round_SPD};
};

enum class Outcome { Undecided, Loss, Win, Draw };

// Whether a side is down; when both are, the player has lost.
inline Outcome HpCheck(const BattleState& state) {
  const auto fallen = [&](const Side& side) {
    return state.IsDown(side[0]) && state.IsDown(side[1]) && state.IsDown(side[2]);
  };
  if (fallen(PlayerSide)) return Outcome::Loss;
  return fallen(EnemySide) ? Outcome::Win : Outcome::Undecided;
}

}  // namespace happo
