/*
 * Sorts ratings into 200-point bands, measures how far through its band a rating is, and works out
 * the signed points that one battle moves it.
 */
#include "arena/rules/rating.h"

#include "platform/rules/numbers.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int TopBand = RatingBandCount - 1;

int Stake(std::int64_t winner_behind_by) {
  // One point for every 20 of the gap is added to 10: a winner 100 behind gets 15, one 100 ahead
  // gets 5, and from 180 ahead the floor of 1 applies.
  return RoundToInt(std::max(static_cast<float>(winner_behind_by) * 0.05f + 10, 1.f));
}

}  // namespace

int RatingBand(int rating) {
  int band = 0;
  while (band < TopBand && rating >= BandFloor(band + 1)) ++band;
  return band;
}

float BandFill(float rating) {
  const int band = RatingBand(RoundToInt(rating));
  if (band == TopBand) return 1;
  const float floor = BandFloor(band);
  return std::clamp((rating - floor) / (BandFloor(band + 1) - floor), 0.f, 1.f);
}

float HeldInBand(float rating, int band) {
  if (band > 0) rating = std::max<float>(rating, BandFloor(band));
  return band < TopBand ? std::min<float>(rating, BandFloor(band + 1) - 1) : rating;
}

int RateMath(int ArenaRating, int EnemyRate, ArenaOutcome Result) {
  const std::int64_t behind_by = std::int64_t{EnemyRate} - ArenaRating;
  if (Result == ArenaOutcome::Win) return Stake(behind_by);
  // Here the opponent is the winner, so the gap changes sign: 1000 losing to 1100 costs 5.
  if (Result == ArenaOutcome::Loss) return -Stake(-behind_by);
  return 0;
}

int AddRunChange(int sum, int change) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{sum} + change, -RunChangeLimit, RunChangeLimit));
}

std::string SignedText(int change) { return Cat(change < 0 ? "" : "+", change); }

}  // namespace happo
