// What the game can make of a deck. The arena service ranks no other, and tells the sender why.
#pragma once

#include <optional>

#include "savedata/arena_texts.h"

namespace happo {

enum class DeckFault {
  TooManySkills,  // more than the kind has places for
  StatAboveCap,   // more than the kind reaches in the arena with the best DNA in every place
};

// The places that a monster of that kind acts from: its own skill's, and those that fusion fills.
int SkillRoom(int kind);

// Every field of a parsed deck is a known id already; these are the limits that join two of them.
std::optional<DeckFault> FindDeckFault(const ClassMatchUserData& deck);

}  // namespace happo
