/*
 * Turns a skill's raw damage into lost HP in fixed steps. Victim settles who takes the hit,
 * AttackDamage weighs passives, conditions and elements, and Damage_Math divides by DEF and adds a
 * random share. TakeHP then books and logs the loss, and SettleKnockOut has to follow it, since HP
 * may stand below 0 until then. The variant without reactions skips AttackDamage altogether.
 */
#include "battle/rules/damage.h"

#include <algorithm>

#include "battle/rules/effects.h"
#include "battle/rules/passives.h"
#include "catalogue/db.h"
#include "platform/rules/numbers.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

constexpr float Advantage = 1.4f;
constexpr float MagicAdvantage = 1.7f;
constexpr float MagicBonus = 0.3f;
constexpr float FloorBonus = 0.2f;

// By the attacking element.
constexpr std::array<Element, ElementCount> Beats{Element::Water, Element::Earth, Element::Fire,
                                                  Element::Dark, Element::Light};

// The first of the target's side who covers it, the attacker aside; else the target itself.
BMNumber Victim(const BattleState& state, int attacker, BMNumber target) {
  // With the attacker left out, a covering battler who strikes its own side does not take the blow
  // in another's place.
  for (BMNumber battler : SideOf(target)) {
    if (battler != attacker && state.BM_Condition[battler] == Condition::Cover) return battler;
  }
  return target;
}

void TakeHP(Battle& battle, const Cause& cause, BMNumber victim, int loss) {
  battle.state.BM_HP[victim] = Saturate(Amount{battle.state.BM_HP[victim]} - loss);
  InstantLog(battle, {cause.attackerID, victim, cause.SkillID, DmageType::Damage, loss});
  battle.listener.Sounded(cause.effect);
}

// Even when an ally takes the hit, it is the target's passives and condition that count.
int AttackDamage(const BattleState& state, BMNumber attacker, BMNumber target, BMNumber victim,
                 Amount raw, Element element) {
  if (state.BM_HP[attacker] == 1 && state.Holds(attacker, Passive::LastStand)) raw *= 3;
  if (state.Holds(target, Passive::Armour)) raw -= state.BM_ATK[victim] / 10;
  // Armour can push the sum below 0; clamped here, it cannot turn into a gain of HP further on.
  int damage = std::max(Saturate(raw), 0);
  // Doubling comes before halving, which rounds down: 5 becomes 10 and then 5, where the other
  // order would give 4.
  damage = Damage_AttackerCondition_Math(damage, state.BM_Condition[attacker], element);
  damage = Damage_TargetCondition_Math(damage, state.BM_Condition[target], element);
  return RoundToInt(ElementDamageMath(state, attacker, victim, element) *
                    static_cast<float>(damage));
}

}  // namespace

int SingleDamage_Run(Battle& battle, const Cause& cause, BMNumber target, int damage,
                     Element element) {
  if (Misses(battle, cause, target)) return 0;
  const BattleState& state = battle.state;
  const BMNumber attacker = cause.attackerID;
  const BMNumber victim = Victim(state, attacker, target);
  const int loss =
      Damage_Math(battle.random, AttackDamage(state, attacker, target, victim, damage, element),
                  state.BM_DEF[victim]);
  TakeHP(battle, cause, victim, loss);
  // The knock-out is settled only after the reactions, so HP that they change still counts towards
  // whether the victim falls. WasHit names the target, even when a covering ally lost the HP.
  if (state.CanDamageReactionFlag) {
    ReactionSkill(battle, Reaction::HasHit, attacker, victim);
    ReactionSkill(battle, Reaction::WasHit, target, attacker);
  }
  SettleKnockOut(battle, victim);
  return loss;
}

void SingleDamage_DontReaction_Run(Battle& battle, const Cause& cause, BMNumber target,
                                   int damage) {
  if (Misses(battle, cause, target)) return;
  const BMNumber victim = Victim(battle.state, cause.attackerID, target);
  TakeHP(battle, cause, victim,
         Damage_Math(battle.random, std::max(damage, 0), battle.state.BM_DEF[target]));
  SettleKnockOut(battle, victim);
}

int Damage_AttackerCondition_Math(int damage, Condition condition, Element element) {
  const bool strengthened = condition == BoostOf(element) || condition == Condition::BoostAll;
  return strengthened ? Saturate(Amount{damage} * 2) : damage;
}

int Damage_TargetCondition_Math(int damage, Condition condition, Element element) {
  if (condition == GuardAgainst(element) || condition == Condition::GuardAll) return damage / 2;
  if (condition == ImmuneTo(element) || condition == Condition::ImmuneAll) return 0;
  if (condition == WeakTo(element) || condition == Condition::WeakAll)
    return Saturate(Amount{damage} * 2);
  return damage;
}

float ElementDamageMath(const BattleState& state, BMNumber attacker, BMNumber target,
                        Element element) {
  const bool dungeon_magic = state.UseOperatorNumber == Operator::Magic && !IsPlayer(target);
  // This asks for the operator of the side facing the target, whoever attacks.
  const bool arena_magic = state.ArenaOperatorOf(FoesOf(target).front()) == Operator::Magic;
  float multiplier = 1;
  if (Beats[Code(element)] == DB::MonsterElement[state.BM_ID[target]]) {
    multiplier = dungeon_magic ? MagicAdvantage : Advantage;
    if (arena_magic) multiplier += MagicBonus;
  }
  // Added one by one: in single precision the order decides how a result rounds.
  for (Element matching : {element, DB::MonsterElement[state.BM_ID[attacker]]}) {
    // The skill's element and the attacker's own count separately. With dungeon Magic, an
    // advantage and both matching the floor, the sum is 1.7 + 0.2 + 0.3 + 0.2 + 0.3 = 2.7; without
    // any Magic it is 1.4 + 0.2 + 0.2 = 1.8.
    if (matching != state.BattleFloorElement) continue;
    multiplier += FloorBonus;
    if (dungeon_magic) multiplier += MagicBonus;
  }
  return multiplier;
}

// With damage 1000 and DEF 20 the base is 50, and the bounds of the draw are 50 + 50 = 100 and 50
// + 100 = 150. DEF 0 gives a base of 0 instead of dividing by it, which leaves just the random
// share.
int Damage_Math(Random& random, int damage, int def) {
  const Amount base = def == 0 ? 0 : damage / def;
  return random.Range(Saturate(base + RoundToInt(damage * 0.05)),
                      Saturate(base + RoundToInt(damage * 0.1)));
}

}  // namespace happo
