// The operations through which skills, passives and crystals change a battler, damage aside. Each
// logs what it did, and none reaches a battler that is down.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

// Counts the entry into the battle's statistics and tells the listener.
void InstantLog(Battle& battle, const LogEntry& entry);

// True, after logging the miss, when the target is down.
bool Misses(Battle& battle, const Cause& cause, BMNumber target);

// After HP was taken: at 0 or below, the battler falls or spends its revival, and loses its
// condition.
void SettleKnockOut(Battle& battle, BMNumber battler);

void SingleHealing_Run(Battle& battle, const Cause& cause, BMNumber target, int amount);
void SingleHealing_DontReaction_Run(Battle& battle, const Cause& cause, BMNumber target,
                                    int amount);

// Adds to a stat unless something guards it. Returns the amount, or 0 when it was refused.
int SingleStatusChange(Battle& battle, const Cause& cause, BMNumber target, Stat stat, int amount);

// Sets a stat; nothing guards against that.
void SingleStatusFix(Battle& battle, const Cause& cause, BMNumber target, Stat stat, int amount);

void SingleConditionChange(Battle& battle, const Cause& cause, BMNumber target,
                           Condition condition);

// Change the uses left of all five slots, of the first, and of the other four.
void SingleSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount);
void OriginalSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount);
void AdditionalSkillPointAdd(Battle& battle, const Cause& cause, BMNumber target, int amount);

}  // namespace happo
