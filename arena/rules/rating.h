// Ratings: their five bands, and what one battle adds or takes.
#pragma once

#include <string>

#include "arena/rules/record_rules.h"
#include "savedata/arena_data.h"

namespace happo {

inline constexpr int StartingRating = 1000;
inline constexpr int RatingBandCount = 5;

// 0 below 1200, and one more for every 200 from there.
int RatingBand(int rating);

// The lowest rating of a band above the first, and where the first band's bar starts: every bar
// spans the same 200, and a new player's is empty.
constexpr int BandFloor(int band) { return StartingRating + 200 * band; }

// How full a rating's bar is, from 0 to 1, on every screen that shows one: how far the rating is
// through its band. The top band is always full, and the first is empty up to its floor.
float BandFill(float rating);

// The nearest to `rating` that lies in `band`.
float HeldInBand(float rating, int band);

// Worth 10 between equals; more for an upset, and never less than 1. A draw is worth nothing.
int RateMath(int ArenaRating, int EnemyRate, ArenaOutcome Result);

// What a run's battles may add up to, either way: no rating that a record may hold can move further
// than from one end of its range to the other.
inline constexpr int RunChangeLimit = 2 * RatingLimit;

// A run's sum of changes, with one battle's more.
int AddRunChange(int sum, int change);

// "+12", "+0", "-3".
std::string SignedText(int change);

}  // namespace happo
