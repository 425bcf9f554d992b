/*
 * Fires passive skills at set moments, each moment with its own list of skill numbers. The calls
 * for the battle and the round offer their list to every battler still standing, one after
 * another, while ReactionSkill offers one to a single holder. Both ways end in Fire.
 */
#include "battle/rules/passives.h"

#include <span>

#include "battle/rules/cast.h"
#include "battle/rules/operators.h"

namespace happo {
namespace {

// Each in firing order.
constexpr std::array AtBattleStart{1047, 1048};
constexpr std::array AtRoundStart{149, 183, 1007, 1009, 1031, 1046};
constexpr std::array AtRoundEnd{218, 233, 279, 280, 1005, 1009};
constexpr std::array WhenHit{80, 95, 134, 135, 136, 243, 250, 1009, 1011, 1025, 1038, 1043};
constexpr std::array AfterHitting{217, 277, 278, 1009, 1034};
constexpr std::array WhenHealed{1019, 1020};

// Walks the list and not the holder's slots, so a holder of 1009 and 149 fires 149 first at the
// start of a round, whichever slots they are in.
void Fire(Battle& battle, std::span<const int> skills, BMNumber holder, BMNumber other) {
  for (int skill : skills) {
    if (battle.state.Holds(holder, skill))
      battle.skills.run(skill, Cast(battle, skill, holder, other));
  }
}

// A holder that one of its passives fells still fires the rest.
void FireForTheLiving(Battle& battle, std::span<const int> skills) {
  for (BMNumber holder : Everyone) {
    // Asked as each holder's turn comes, so one felled by an earlier holder's passive fires
    // nothing.
    if (!battle.state.IsDown(holder)) Fire(battle, skills, holder, holder);
  }
}

}  // namespace

void BattleStartSkill(Battle& battle) { FireForTheLiving(battle, AtBattleStart); }

void RoundStartSkill(Battle& battle) {
  FireForTheLiving(battle, AtRoundStart);
  ArenaOperatorHeal(battle);
}

void RoundEndSkill(Battle& battle) { FireForTheLiving(battle, AtRoundEnd); }

void ReactionSkill(Battle& battle, Reaction type, BMNumber holder, BMNumber other) {
  switch (type) {
    case Reaction::WasHit:
      return Fire(battle, WhenHit, holder, other);
    case Reaction::HasHit:
      return Fire(battle, AfterHitting, holder, other);
    case Reaction::Healed:
      return Fire(battle, WhenHealed, holder, other);
  }
}

}  // namespace happo
