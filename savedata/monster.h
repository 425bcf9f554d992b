// One whole monster as a plain value. The save keeps monsters in columns; this is a row of them.
#pragma once

#include "catalogue/codes.h"
#include "savedata/slots.h"

namespace happo {

inline constexpr int PartySize = 3;  // on either side of a battle, and in an arena deck
inline constexpr int SkillPlaces = 5;
inline constexpr int DNAPlaces = 17;
inline constexpr int ActiveDNAPlaces = 16;  // the last place is only ever carried along

inline constexpr int MaxLevel = 1'000'000'000;  // far beyond play; a sum of two still fits an int

// Every bonus but HP's is kept in tenths of a point.
constexpr int MaxBonus(Stat stat) { return stat == Stat::HP ? 9999 : 99999; }

using StatValues = Slots<int, StatCount>;  // by Stat
using SkillList = Slots<int, SkillPlaces>;
using DNAList = Slots<int, DNAPlaces>;

struct Monster {
  int ID = 0;
  int LEVEL = 0;
  int SkillCount = 0;  // the places it can act from; a passive works in any place
  SkillList SKILL = SkillList::Filled(EmptyMarker);
  DNAList DNA = DNAList::Filled(EmptyMarker);
  StatValues BONUS{};
  StatValues AddRank{};

  // These follow from the rest (savedata/stat_formulas.h), as of the last time they were computed.
  StatValues stats{};  // Stat::HP is the maximum
  int HP = 0;

  bool operator==(const Monster&) const = default;
};

// A monster as the catalogue makes it: with its own skill and nothing else.
Monster NewMonster(int id, int level);

// What is left of a monster that is kept for later runs.
Monster KeptForm(const Monster& monster);

}  // namespace happo
