// The first half of a tactic: which skill.

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "catalogue/db.h"
#include "platform/rules/random.h"
#include "skills/tactics.h"

namespace happo {
namespace {

using enum SkillAutoCategory;
using Categories = std::initializer_list<SkillAutoCategory>;

// Tries a tactic's preferences in turn: the first that finds a usable slot settles the choice.
class Choice {
 public:
  Choice(const BattleState& state, happo::Random& random, BMNumber battler)
      : state_(state), random_(random), battler_(battler) {}

  bool FirstRound() const { return state_.BattleRound == 1; }
  bool Hurt(BMNumber battler) const {
    // Exactly half counts as hurt, so 50 of 100 does, and so does a fallen monster at 0.
    return state_.BM_HP[battler] <= state_.BM_MAXHP[battler] / 2;
  }
  bool SelfHurt() const { return Hurt(battler_); }
  BMNumber HighestLevelAlly() const {
    // On equal levels the first in the side's order wins.
    return std::ranges::max(SideOf(battler_), {},
                            [&](BMNumber ally) { return state_.BM_LEVEL[ally]; });
  }

  // The slot order decides, not the order of the categories: with {Single, Debuff}, a Debuff in
  // slot 0 beats a Single in slot 1. Once a slot is chosen, further calls change nothing, which is
  // what makes a chain a list of priorities.
  Choice& Prefer(Categories categories) {
    for (int slot = 0; slot < count() && !slot_; ++slot) {
      if (Usable(slot) && std::ranges::count(categories, category(slot)) > 0) slot_ = slot;
    }
    return *this;
  }
  Choice& PreferIf(bool condition, Categories categories) {
    return condition ? Prefer(categories) : *this;
  }
  Choice& PreferAttack() { return Prefer({Single, SkillAutoCategory::Random, All}); }
  // The first that is no passive; for all its name it draws nothing.
  Choice& AutoUseRandomSkill() {
    return Prefer({Single, SkillAutoCategory::Random, All, Buff, Debuff, Heal});
  }

  // A draw below 0 stands for the normal attack.
  void Gamble(int lowest) {
    // The limit on draws ends the loop for a battler without a usable slot, who is left with
    // NoSlot.
    for (int draw = 0; draw < MaxTacticDraws && !slot_; ++draw) {
      const int slot = random_.Range(lowest, count());
      if (slot < 0) return;
      if (Usable(slot)) slot_ = slot;
    }
  }

  int slot() const { return slot_.value_or(NoSlot); }

 private:
  int count() const { return state_.BM_SKillCount[battler_]; }
  SkillAutoCategory category(int slot) const {
    return DB::SkillAutoCategory[state_.BM_Skill_ID[slot][battler_]];
  }
  bool Usable(int slot) const {
    // The bound comes first, because a drawn slot may lie outside the battler's skills and must
    // not index the arrays.
    return slot < count() && state_.BM_Skill_Point[slot][battler_] != 0 &&
           category(slot) != SkillAutoCategory::Passive;
  }

  const BattleState& state_;
  happo::Random& random_;
  BMNumber battler_;
  std::optional<int> slot_;
};

void Plain(Choice& c) { c.AutoUseRandomSkill(); }
void Gambler(Choice& c) { c.Gamble(-1); }
void SteadyGambler(Choice& c) { c.Gamble(0); }
void Brute(Choice& c) { c.PreferAttack(); }
// There is no fallback: a battler with only All skills gets NoSlot. Brute can end the same way.
void Sniper(Choice& c) { c.Prefer({Single, Debuff}); }
// Separate calls rank the categories, so a Heal in slot 3 beats a Buff in slot 0. In one list, the
// Buff would win.
void Doctor(Choice& c) { c.Prefer({Heal}).Prefer({Buff, Debuff}).AutoUseRandomSkill(); }
void Decoy(Choice& c) { c.Prefer({Debuff}).PreferAttack().AutoUseRandomSkill(); }

// The opening category counts in round 1 only, and attacks come first from round 2 on. Either way,
// any usable skill will do when the preferred kind is lacking.
template <SkillAutoCategory Opening>
void Schemer(Choice& c) {
  (c.FirstRound() ? c.Prefer({Opening}) : c.PreferAttack()).AutoUseRandomSkill();
}

// Being hurt only moves Heal ahead of Buff. An unhurt battler without a usable Buff still heals
// before it attacks.
void Nurse(Choice& c, bool hurt) {
  c.PreferIf(hurt, {Heal}).Prefer({Buff}).Prefer({Heal}).AutoUseRandomSkill();
}
void Martyr(Choice& c) { Nurse(c, c.SelfHurt()); }
// The highest-level ally is looked up anew for each choice, so the one watched can change when
// levels do.
void Devotee(Choice& c) { Nurse(c, c.Hurt(c.HighestLevelAlly())); }

// These two watch the player's slots, whichever side they fight on.
template <BMNumber Idol>
void DevoteeOf(Choice& c) {
  Nurse(c, c.Hurt(Idol));
}

void FieldDoctor(Choice& c) {
  const bool hurt =
      std::ranges::any_of(PlayerSide, [&](BMNumber monster) { return c.Hurt(monster); });
  // When nobody is hurt, Heal is missing from the second list, so it is reached only through the
  // last call, after the other kinds have failed.
  c.PreferIf(hurt, {Heal})
      .Prefer({Single, SkillAutoCategory::Random, All, Buff, Debuff})
      .AutoUseRandomSkill();
}

// Tactics that share a row here differ in their target rules.
// clang-format off
constexpr std::array<void (*)(Choice&), TacticsCount> Tactics{
    Plain,                                     //  0
    Gambler, SteadyGambler,                    //  1, 2
    Brute, Brute,                              //  3, 4
    Schemer<Buff>, Schemer<Debuff>,            //  5, 6
    Martyr, Devotee,                           //  7, 8
    DevoteeOf<0>, DevoteeOf<1>, DevoteeOf<2>,  //  9 to 11
    Sniper, Sniper, Sniper, Sniper, Sniper,    // 12 to 16
    Doctor, FieldDoctor, Decoy,                // 17 to 19
};
// clang-format on

}  // namespace

// `tactic` indexes the table unchecked, so the caller must have made sure that it is a tactic's
// number. The state is only read; the choice comes back as a slot, or NoSlot for none.
int AutoSkillChoice(const BattleState& state, happo::Random& random, BMNumber battler, int tactic) {
  Choice choice(state, random, battler);
  Tactics[tactic](choice);
  return choice.slot();
}

}  // namespace happo
