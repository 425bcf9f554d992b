/*
 * Changes battlers' HP, stats, conditions and skill uses, mostly in one pattern: Misses turns away
 * a battler that is down, the state changes, and Report logs the change and sounds its effect. Log
 * entries pass through InstantLog, which keeps the player's totals before it tells the listener.
 * HP set through SetStat goes on to SettleKnockOut, the one place here where a fall or a revival
 * is decided.
 */
#include "battle/rules/effects.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/rules/passives.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

// The one skill ID that HealMisses lets through to a battler that is down.
constexpr int RaisesTheFallen = 166;
constexpr std::array GiversOfUses{143, 213, 247};
// Indexed by a stat's distance from Stat::ATK, so the order here must follow that of the enum.
constexpr std::array StatGuards{Passive::ATKGuard, Passive::DEFGuard, Passive::POWGuard,
                                Passive::SPDGuard};

void Tally(std::array<int, SideSize>& totals, int who, Amount amount) {
  // The totals have room for the player's side only; an enemy's number would index past their end.
  if (IsPlayer(who)) totals[who] = Saturate(totals[who] + amount);
}

void Report(Battle& battle, const Cause& cause, BMNumber target, DmageType type, int value,
            Stat stat = Stat::HP) {
  InstantLog(battle, {cause.attackerID, target, cause.SkillID, type, value, stat});
  battle.listener.Sounded(cause.effect);
}

// HP stops at the maximum, but the log gets the amount asked for: healing 50 at 90 of 100 HP
// leaves 100 and logs 50.
void Heal(Battle& battle, const Cause& cause, BMNumber target, int amount) {
  BattleState& state = battle.state;
  state.BM_HP[target] =
      std::min(Saturate(Amount{state.BM_HP[target]} + amount), state.BM_MAXHP[target]);
  Report(battle, cause, target, DmageType::Healed, amount);
}

bool HealMisses(Battle& battle, const Cause& cause, BMNumber target) {
  // Misses logs as well as tests, so the skill ID is checked first; otherwise raising a fallen
  // battler would also report a miss.
  return cause.SkillID != RaisesTheFallen && Misses(battle, cause, target);
}

// Stats other than HP never go below 1 here, which also keeps DEF usable as a divisor in
// Damage_Math. HP is taken as given, and a value of 0 or less is settled at once as a fall or a
// revival.
void SetStat(Battle& battle, BMNumber target, Stat stat, int value) {
  battle.state.stat(target, stat) = stat == Stat::HP ? value : std::max(value, 1);
  if (stat == Stat::HP) SettleKnockOut(battle, target);
}

// The log's account of why a change is refused, if it is. A change by 0 counts as a lowering.
std::optional<LogEntry> Refusal(const BattleState& state, BMNumber target, Stat stat, int amount) {
  const auto refused = [&](auto icon, DmageType type) {
    return LogEntry{target, target, Code(icon), type, amount, stat};
  };
  // Unchanging is tested before anything else because it refuses raises and HP changes too. The
  // guards further down concern only the lowering of other stats.
  if (state.Holds(target, Passive::Unchanging))
    return refused(Passive::Unchanging, DmageType::ChangeRefused);
  // HP has to leave here, since it has no entry in StatGuards.
  if (stat == Stat::HP || amount > 0) return std::nullopt;
  if (!state.CanChengeStatusFlag) return refused(LogIcon::StatLock, DmageType::StatGuarded);
  const Passive guard = StatGuards[Code(stat) - Code(Stat::ATK)];
  if (state.Holds(target, guard)) return refused(guard, DmageType::StatGuarded);
  return std::nullopt;
}

std::optional<LogIcon> WardAgainst(Condition condition, Operator arena_operator) {
  if (arena_operator == Operator::Scout && condition == Condition::Stun) return LogIcon::ScoutWard;
  // The comparison relies on the enum keeping all weaknesses together between WeakEarth and
  // WeakAll.
  const bool weakness = condition >= Condition::WeakEarth && condition <= Condition::WeakAll;
  if (arena_operator == Operator::Magic && weakness) return LogIcon::MagicWard;
  return std::nullopt;
}

// The slots run from first_slot up to, but not including, end_slot. Uses stop at 0, so taking 3
// from 2 leaves 0. Skills that give uses are passed over only for gains and can still lose theirs.
// One entry is logged for the whole call, with the amount asked for.
void AddUses(Battle& battle, const Cause& cause, BMNumber target, int amount, int first_slot,
             int end_slot) {
  if (Misses(battle, cause, target)) return;
  for (int slot = first_slot; slot < end_slot; ++slot) {
    // The skills that give uses never gain any, or they would feed themselves for ever.
    if (amount > 0 && std::ranges::count(GiversOfUses, battle.state.BM_Skill_ID[slot][target]) > 0)
      continue;
    int& uses = battle.state.BM_Skill_Point[slot][target];
    uses = std::max(uses + amount, 0);
  }
  Report(battle, cause, target, amount < 0 ? DmageType::UsesLost : DmageType::UsesGained, amount);
}

}  // namespace

void InstantLog(Battle& battle, const LogEntry& entry) {
  BattleState& state = battle.state;
  // Damage counts once for the actor and once for the target, so a party monster that hits an ally
  // adds to both totals. Changes of stats count by size, so that raises and lowerings do not
  // cancel out.
  if (entry.type == DmageType::Damage) {
    Tally(state.AmountOfDamegeDealt, entry.actor, entry.value);
    Tally(state.AmountOfDamegeReceived, entry.target, entry.value);
  } else if (entry.type == DmageType::Lowered || entry.type == DmageType::Raised) {
    Tally(state.AmountOfStatusChenged, entry.actor, std::abs(Amount{entry.value}));
  }
  battle.listener.InstantLog(entry);
}

// Each call on a battler that is down logs a miss, so an operation should ask only once.
bool Misses(Battle& battle, const Cause& cause, BMNumber target) {
  if (!battle.state.IsDown(target)) return false;
  InstantLog(battle, {cause.attackerID, target, cause.SkillID, DmageType::Miss});
  return true;
}

void SettleKnockOut(Battle& battle, BMNumber battler) {
  BattleState& state = battle.state;
  if (state.BM_HP[battler] > 0) return;
  // This must be read before the condition is cleared below. A battler with Revive at -30 HP ends
  // with 1 HP and no condition, so its next fall is final unless it is given Revive again.
  const bool revives = state.BM_Condition[battler] == Condition::Revive;
  state.BM_HP[battler] = revives ? 1 : 0;
  state.BM_Condition[battler] = Condition::None;
  if (revives) InstantLog(battle, {battler, battler, Code(LogIcon::None), DmageType::Revived});
}

void SingleHealing_Run(Battle& battle, const Cause& cause, BMNumber target, int amount) {
  if (HealMisses(battle, cause, target)) return;
  // An arena Supporter adds a fifth, rounded down: 100 becomes 120 and 7 becomes 8. The variant
  // without reactions leaves this bonus out too.
  const bool supported = battle.state.ArenaOperatorOf(target) == Operator::Supporter;
  Heal(battle, cause, target, supported ? Saturate(Amount{amount} + amount / 5) : amount);
  ReactionSkill(battle, Reaction::Healed, target, target);
}

void SingleHealing_DontReaction_Run(Battle& battle, const Cause& cause, BMNumber target,
                                    int amount) {
  if (!HealMisses(battle, cause, target)) Heal(battle, cause, target, amount);
}

// The returned amount is the one asked for, not the difference made: lowering an ATK of 5 by 10
// leaves 1 and returns -10.
int SingleStatusChange(Battle& battle, const Cause& cause, BMNumber target, Stat stat, int amount) {
  if (Misses(battle, cause, target)) return 0;
  if (const std::optional<LogEntry> refusal = Refusal(battle.state, target, stat, amount)) {
    InstantLog(battle, *refusal);
    return 0;
  }
  SetStat(battle, target, stat, Saturate(Amount{battle.state.stat(target, stat)} + amount));
  const DmageType direction = amount < 0 ? DmageType::Lowered : DmageType::Raised;
  Report(battle, cause, target, stat == Stat::HP ? DmageType::HPChanged : direction, amount, stat);
  return amount;
}

void SingleStatusFix(Battle& battle, const Cause& cause, BMNumber target, Stat stat, int amount) {
  if (Misses(battle, cause, target)) return;
  SetStat(battle, target, stat, amount);
  Report(battle, cause, target, DmageType::Fixed, amount, stat);
}

void SingleConditionChange(Battle& battle, const Cause& cause, BMNumber target,
                           Condition condition) {
  if (Misses(battle, cause, target)) return;
  BattleState& state = battle.state;
  // The dungeon Scout's protection of the party leaves no log entry, unlike the arena wards below.
  if (condition == Condition::Stun && IsPlayer(target) &&
      state.UseOperatorNumber == Operator::Scout)
    return;
  if (const std::optional<LogIcon> ward = WardAgainst(condition, state.ArenaOperatorOf(target))) {
    InstantLog(battle, {target, target, Code(*ward), DmageType::ConditionRefused});
    return;
  }
  // A battler holds one condition at a time, so a new one replaces Cover or Revive as well.
  state.BM_Condition[target] = condition;
  Report(battle, cause, target, DmageType::ConditionGiven, Code(condition));
}

void SingleSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount) {
  AddUses(battle, cause, target, amount, 0, SkillSlotCount);
}

void OriginalSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount) {
  AddUses(battle, cause, target, amount, 0, 1);
}

void AdditionalSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount) {
  AddUses(battle, cause, target, amount, 1, SkillSlotCount);
}

}  // namespace happo
