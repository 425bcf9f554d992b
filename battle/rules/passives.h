// When the passive skills fire. Battlers take their turns in slot order, and a skill held twice
// fires once.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

void BattleStartSkill(Battle& battle);
void RoundStartSkill(Battle& battle);
void RoundEndSkill(Battle& battle);

enum class Reaction { WasHit, HasHit, Healed };

// The holder reacts even when the hit has just taken its last HP.
void ReactionSkill(Battle& battle, Reaction type, BMNumber holder, BMNumber other);

}  // namespace happo
