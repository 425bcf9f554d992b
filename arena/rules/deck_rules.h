// What the game can make of a deck. The arena service ranks no other, and tells the sender why.
#pragma once

#include <optional>

#include "savedata/arena_texts.h"

namespace happo {

enum class DeckFault {
  NoSkill,        // nothing to act with: every monster has at least its own skill
  ForeignSkill,   // the first place holds another kind's skill, which no fusion gives
  TooManySkills,  // more than the kind has places for
  UnheldSkill,    // a skill in a place past the count, which fusion leaves empty
  NoBuild,        // stats that no one set of DNA gives the kind together
};

struct DeckFaultAt {
  DeckFault fault;
  int place;  // of the monster in the deck

  bool operator==(const DeckFaultAt&) const = default;
};

// The places that a monster of that kind acts from: its own skill's, and those that fusion fills.
int SkillRoom(int kind);

// Every field of a parsed deck is a known id already; these are the limits that join two of them.
std::optional<DeckFaultAt> FindDeckFault(const ClassMatchUserData& deck);

}  // namespace happo
