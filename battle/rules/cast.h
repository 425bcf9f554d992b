// One use of a skill, and the words in which skills are written.
#pragma once

#include <cstddef>

#include "battle/rules/battle.h"

namespace happo {

// A battler's stats at one moment.
struct BattlerStats {
  Amount HP, ATK, DEF, POW, SPD;
};

// For a lowering that must never turn into a raise.
constexpr Amount AtMostZero(Amount amount) { return amount < 0 ? amount : 0; }

class Cast {
 public:
  Cast(Battle& battle, int skill, BMNumber user, BMNumber other)
      : battle_(battle), skill_(skill), user_(user), other_(other) {}

  BMNumber user() const { return user_; }  // of a passive, its holder
  BMNumber target() const { return battle_.state.Target_ID[user_]; }
  BMNumber other() const { return other_; }  // in a reaction, who hit the holder or was hit by it
  // The fallen are among them: a step on one of those is a miss.
  const Side& foes() const { return FoesOf(user_); }
  const Side& allies() const { return SideOf(user_); }

  BattlerStats self() const { return of(user_); }
  BattlerStats of(BMNumber battler) const {
    const BattleState& s = battle_.state;
    return {s.BM_HP[battler], s.BM_ATK[battler], s.BM_DEF[battler], s.BM_POW[battler],
            s.BM_SPD[battler]};
  }
  Amount Sum(const Side& side, Stat stat) const { return battle_.state.Sum(side, stat); }
  int SkillCount(BMNumber battler) const { return battle_.state.BM_SKillCount[battler]; }
  bool Is(BMNumber battler, Element element) const;
  bool IsDown(BMNumber battler) const { return battle_.state.IsDown(battler); }
  bool IsDecided() const { return HpCheck(battle_.state) != Outcome::Undecided; }
  bool Holds(Passive skill) const { return battle_.state.Holds(user_, skill); }

  // A living one. If either side is down the cast ends here, and its remaining steps and draws do
  // nothing.
  BMNumber RandomFoe() { return RandomLiving(foes()); }
  BMNumber RandomAlly() { return RandomLiving(allies()); }
  // From min up to max, which is excluded.
  int Roll(Amount min, Amount max);
  template <class T, std::size_t N>
  T Pick(const std::array<T, N>& choices) {
    return choices[Roll(0, N)];
  }

  // Returns the HP taken.
  Amount Damage(BMNumber target, Amount amount, Element element, Effect effect);
  void Heal(BMNumber target, Amount amount, Effect effect);
  // The plain forms know no element and set off no reaction.
  void PlainDamage(BMNumber target, Amount amount, Effect effect);
  void PlainHeal(BMNumber target, Amount amount, Effect effect);

  // Returns the amount, or 0 when it was refused.
  Amount Change(BMNumber target, Stat stat, Amount amount, Effect effect);
  // The round's end takes the amount back, even if the change itself was refused.
  void ChangeForRound(BMNumber target, Stat stat, Amount amount, Effect effect);
  // What the stat has gained for this round so far stays for good.
  void KeepRoundBoost(BMNumber target, Stat stat);
  void Fix(BMNumber target, Stat stat, Amount amount, Effect effect);
  void Give(BMNumber target, Condition condition, Effect effect);
  void AddUses(BMNumber target, int amount, Effect effect);
  // The next battler of this round loses its action.
  void OpenRift();

 private:
  BMNumber RandomLiving(const Side& side);
  Cause cause(Effect effect) const { return {user_, skill_, effect}; }

  Battle& battle_;
  int skill_;
  BMNumber user_;
  BMNumber other_;
  bool ended_ = false;
};

}  // namespace happo
