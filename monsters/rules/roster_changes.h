// Discarding, fusion and alchemy, as they change the player's save. Each returns the message with
// which it refuses, or nothing once it is done. A slot may move, so each of them empties the party.
#pragma once

#include <optional>

#include "monsters/rules/fusion.h"
#include "savedata/user_data.h"

namespace happo {

using Refusal = std::optional<Message>;

// The roster slots of the two parents; EmptyMarker where none is chosen yet.
using ParentSlots = Slots<int, ParentCount>;
inline constexpr ParentSlots NoParents = ParentSlots::Filled(EmptyMarker);

bool BothChosen(const ParentSlots& slots);
Parents ParentsIn(const RosterData& roster, const ParentSlots& slots);

[[nodiscard]] Refusal Discard(UserData& userData, int slot);

// The child becomes the roster's last monster.
[[nodiscard]] Refusal Formulation(UserData& userData, const ParentSlots& slots, FusionLock lock,
                                  DB& db, Random& random);

// The crystal becomes the last one held, and the room is done.
[[nodiscard]] Refusal Alchemy(UserData& userData, const ParentSlots& slots, Random& random);

}  // namespace happo
