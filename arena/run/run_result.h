// The end of a run: its score, its reward, and the rating counting from the old to the new.
#pragma once

#include "arena/band_gauge.h"
#include "frame/services.h"
#include "savedata/arena_data.h"

namespace happo {

class RunResult {
 public:
  RunResult(Node& screen, const Services& services, std::function<void()> BackStart);

  // For a run that has just been closed, with the service's count of it or, when that could not be
  // had, without a rating yet.
  void Show(int BeforeRating, bool counted);

 private:
  void ShowScore();
  Routine RateBar(int BeforeRating);
  void ShowRating(float rating);
  void AnnounceBand(int rise);

  const ArenaData& arena_;
  System& system_;
  Image* RankIcon;
  Label *news_, *ArenaResultRateText, *ArenaResultChengeRateText, *score_, *reward_;
  Node* outcomes_;
  std::optional<BandGauge> ResultRateBarIn;
  Routines counting_;
};

}  // namespace happo
