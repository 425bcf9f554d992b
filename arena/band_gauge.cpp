/*
 * Shows where a rating stands in its band: the constructor builds the labels and the bar, and Show
 * fills them anew for each rating.
 */
#include "arena/band_gauge.h"

#include "arena/band_look.h"
#include "platform/rules/numbers.h"

namespace happo {

BandGauge::BandGauge(Node& parent) {
  auto& gauge = parent.Column("Band", theme::Tight);
  auto& captions = gauge.Row("", theme::Gap);
  name_ = &captions.Label("Name", theme::Body).OneLine();
  next_ = &captions.Label("Next", theme::Caption.Right()).OneLine().Grow();
  bar_ = &gauge.Bar("Bar", theme::Gold).Height(26);
}

void BandGauge::Show(float rating) {
  const int whole = RoundToInt(rating);
  const BandLook& look = LookOfRating(whole);
  name_->SetText(look.name).SetColor(look.color);
  bar_->SetColor(look.color).SetFill(BandFill(rating));

  const int next = RatingBand(whole) + 1;
  // In the top band next equals RatingBandCount, which has neither a look nor a floor, so the
  // words for the highest rank are shown instead.
  next_->SetText(next < RatingBandCount
                     ? Cat(BandLooks[next].name, " まで あと ", BandFloor(next) - whole)
                     : "最高ランク");
}

}  // namespace happo
