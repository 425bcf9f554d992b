// The numbers that an "arenaData" record may hold, shared by the game and the arena service.
#pragma once

#include "arena/rules/record_keys.h"
#include "catalogue/ids.h"
#include "catalogue/sprites.h"
#include "savedata/monster.h"

namespace happo {

// Far beyond anything that play reaches. A rating may be negative; the service's stored ranking
// depends on its limit.
inline constexpr int RatingLimit = 1'000'000;
inline constexpr int RecordStatLimit = 999'999;

// A never-filled inheritance slot is monster 0 with a skill count of 0, and makes a legal deck.
constexpr bool IsLegalValue(RecordField field, int value) {
  const auto within = [value](int low, int high) { return value >= low && value <= high; };
  // clang-format off
  switch (field) {
    case RecordField::Rating:     return within(-RatingLimit, RatingLimit);
    case RecordField::Operator:   return within(0, OperatorCount - 1);
    case RecordField::Icon:       return within(0, ArenaIconCount - 1);
    case RecordField::Monster:    return IsMonsterID(value);
    case RecordField::Tactics:    return IsTacticsID(value);
    case RecordField::SkillCount: return within(0, SkillPlaces);
    case RecordField::Skill:      return IsSkillID(value);
    case RecordField::Stat:       return within(1, RecordStatLimit);
    case RecordField::Name:       break;
  }
  // clang-format on
  return false;
}

}  // namespace happo
