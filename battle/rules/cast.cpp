/*
 * Carries out the steps of a skill. The damage, healing and stat steps narrow a 64-bit amount and
 * hand it on with a Cause naming user, skill and effect. RandomLiving alone sets ended_; from then
 * on steps change nothing, and those that return an amount return 0, so a skill can run on without
 * checking.
 */
#include "battle/rules/cast.h"

#include "battle/rules/damage.h"
#include "battle/rules/effects.h"
#include "catalogue/db.h"
#include "platform/rules/numbers.h"
#include "platform/rules/random.h"

namespace happo {

bool Cast::Is(BMNumber battler, Element element) const {
  return DB::MonsterElement[battle_.state.BM_ID[battler]] == element;
}

// Once the cast has ended this gives the lower bound without a draw, so Pick yields its first
// choice.
int Cast::Roll(Amount min, Amount max) {
  return ended_ ? Saturate(min) : battle_.random.Range(Saturate(min), Saturate(max));
}

// The check follows the first draw, so a decided battle still costs one draw. It must precede the
// loop, which would never finish on a side that is all down. With 4 down, drawing 4 from {3, 4, 5}
// means drawing again.
BMNumber Cast::RandomLiving(const Side& side) {
  BMNumber drawn = Pick(side);
  if (IsDecided()) ended_ = true;
  while (!ended_ && IsDown(drawn)) drawn = Pick(side);
  return drawn;
}

Amount Cast::Damage(BMNumber target, Amount amount, Element element, Effect effect) {
  return ended_ ? 0 : SingleDamage_Run(battle_, cause(effect), target, Saturate(amount), element);
}

void Cast::Heal(BMNumber target, Amount amount, Effect effect) {
  if (!ended_) SingleHealing_Run(battle_, cause(effect), target, Saturate(amount));
}

void Cast::PlainDamage(BMNumber target, Amount amount, Effect effect) {
  if (!ended_) SingleDamage_DontReaction_Run(battle_, cause(effect), target, Saturate(amount));
}

void Cast::PlainHeal(BMNumber target, Amount amount, Effect effect) {
  if (!ended_) SingleHealing_DontReaction_Run(battle_, cause(effect), target, Saturate(amount));
}

Amount Cast::Change(BMNumber target, Stat stat, Amount amount, Effect effect) {
  return ended_ ? 0 : SingleStatusChange(battle_, cause(effect), target, stat, Saturate(amount));
}

void Cast::ChangeForRound(BMNumber target, Stat stat, Amount amount, Effect effect) {
  if (ended_) return;
  int& boost = battle_.state.round_boost(target, stat);
  boost = Saturate(boost + amount);
  Change(target, stat, amount, effect);
}

// If POW went from 100 to 130 for the round, the boost of 30 becomes 0 and the 130 stays.
void Cast::KeepRoundBoost(BMNumber target, Stat stat) {
  if (!ended_) battle_.state.round_boost(target, stat) = 0;
}

void Cast::Fix(BMNumber target, Stat stat, Amount amount, Effect effect) {
  if (!ended_) SingleStatusFix(battle_, cause(effect), target, stat, Saturate(amount));
}

void Cast::Give(BMNumber target, Condition condition, Effect effect) {
  if (!ended_) SingleConditionChange(battle_, cause(effect), target, condition);
}

void Cast::AddUses(BMNumber target, int amount, Effect effect) {
  if (!ended_) SingleSkillPointAdd(battle_, cause(effect), target, amount);
}

void Cast::OpenRift() {
  if (ended_) return;
  battle_.state.BM_Action_SkipFlag = true;
  InstantLog(battle_, {user_, user_, skill_, DmageType::Rift});
}

}  // namespace happo
