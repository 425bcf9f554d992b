// The eight encounters of an event room: what each says, and what comes of accepting it.
#pragma once

#include <string>
#include <string_view>

#include "savedata/player_state.h"

namespace happo {

struct Encounter {
  std::string_view picture;
  std::string_view narration;
  std::string_view words;  // the monster's, if it speaks
  std::string_view declined;
  // Draws the outcome, applies it, and tells it.
  std::string (*accept)(PlayerState& state, DB& db, Random& random);

  // A monster leaves once it is answered; a place stays.
  bool is_monster() const { return picture.starts_with("MonsterImage/"); }
};

// An encounter by its number, 0 to EncounterCount - 1, and a fair draw of one.
const Encounter& EncounterOf(int number);
int DrawEncounter(Random& random);

// Whether the soldier waits in this event room instead, to introduce the tactics.
bool MeetsTactician(const PlayerState& state);

}  // namespace happo
