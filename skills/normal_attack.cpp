// The attack that every monster has beside its skills.

#include "skills/skill_routines.h"

namespace happo {

using enum Element;

void Skill_999(Cast c) {
  c.Damage(c.target(), c.self().ATK * (c.Holds(Passive::StrongNormalAttack) ? 6 : 5), Earth,
           Effect{0});
}

}  // namespace happo
