// All skills and tactics, in the form in which the battle's rules take them.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

extern const SkillBook AllSkills;

}  // namespace happo
