// Arena players for tests.
#pragma once

#include "arena/rules/records.h"

namespace happo {

// No two numbers of a monster are alike, so a field in the wrong place shows.
inline ClassMatchUserData Player(std::string name, int rate = 1000) {
  ClassMatchUserData player{rate, name, "id-" + name, Operator::Scout, 7};
  for (int place = 0; place < PartySize; ++place) {
    const int base = 100 * (place + 1);
    player.m[place] = {.ID = 40 + place,
                       .Tactics = 10 + place,
                       .SkillCount = 2 + place,
                       .Skill = {20 + place, 30 + place, 1001 + place, 50 + place, EmptyMarker},
                       .stats = {base + 1, base + 2, base + 3, base + 4, base + 5}};
  }
  return player;
}

// A player's record with one key changed, or with no value removed.
inline Record RecordWith(std::string name, std::string key, std::optional<Field> value) {
  Record record = ToArenaRecord(Player(std::move(name)));
  record.erase(key);
  if (value) record[key] = *value;
  return record;
}

}  // namespace happo
