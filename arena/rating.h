// Ratings: their five bands, and what one battle adds or takes.
#pragma once

#include <string>

#include "savedata/arena_data.h"

namespace happo {

inline constexpr int StartingRating = 1000;
inline constexpr int RatingBandCount = 5;

// 0 below 1200, and one more for every 200 from there.
int RatingBand(int rating);

// The lowest rating of a band above the first.
constexpr int BandFloor(int band) { return StartingRating + 200 * band; }

// How far through its band a rating is, from 0 to 1. The top band is always full. The first has no
// floor of its own, so each bar chooses where that one starts.
float BandFill(float rating, int first_floor);

// The nearest to `rating` that lies in `band`.
float HeldInBand(float rating, int band);

// Worth 10 between equals; more for an upset, and never less than 1. A draw is worth nothing.
int RateMath(int ArenaRating, int EnemyRate, ArenaOutcome Result);

// "+12", "+0", "-3".
std::string SignedText(int change);

}  // namespace happo
