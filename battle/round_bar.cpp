/*
 * Builds the bar once and keeps pointers to the parts that change. Update rewrites the round and
 * the six places from the battle state, while the clock runs apart from it: SetTimer shows it at a
 * fixed time or hides it, and StartTimer makes it follow a callback.
 */
#include "battle/round_bar.h"

#include "battle/battle_log.h"

namespace happo {

RoundBar::RoundBar(Node& parent, std::function<void()> open_options)
    : ticking_(parent.scheduler()) {
  auto& bar = parent.Row("", theme::Tight).Height(theme::TapSize).Pad({.left = theme::Tight});
  auto& texts = bar.Column().Grow().Justify(Align::Centre);
  T_BattleRoundText = &texts.Label("Round", theme::Heading.Outlined(3, theme::Night)).OneLine();
  O_Timer = &texts.Row("", theme::Tight);
  O_Timer->Image("", "Icon/clock").Size(30).Tint(theme::Gold);
  T_Timer = &O_Timer->Label("Timer", theme::Small.In(theme::Gold)).OneLine().Grow();

  order_row_ = &bar.Row("", theme::Tight).Pad(theme::Tight, 0);
  for (std::size_t position = 0; position < order_.size(); ++position) {
    auto& place = order_row_->Column(Cat("Order", position), 5).Justify(Align::Centre);
    order_[position] = {&place, &place.Image("Icon").Size(70), &place.Stack().Height(7)};
  }
  bar.Button("Options", "", theme::Quiet, std::move(open_options)).SetIcon("Icon/gear", 60);
}

void RoundBar::Update(const BattleState& state, std::optional<BMNumber> acting) {
  // A counter past the limit reads as the limit: 31 shows as 30/30.
  T_BattleRoundText->SetText(
      Cat("Round ", std::min(state.BattleRound, RoundLimit), "/", RoundLimit));
  for (int position = 0; position < BattlerCount; ++position) {
    const BMNumber battler = state.BM_ActionSort[position];
    const SortIcon& place = order_[position];
    // With next_position 3 and the battler at position 2 acting, positions 0 and 1 are done.
    // Without an acting battler nobody is.
    const bool done = acting && position < state.next_position && battler != acting;
    ShowActor(*place.icon, state, battler);
    place.side_mark->Box(Flat(theme::Diamond, 4)).Opacity(IsPlayer(battler) ? 1 : 0);
    place.place->Opacity(done || state.IsDown(battler) ? 0.35f : 1)
        .Scale(battler == acting ? 1.16f : 1);
  }
}

void RoundBar::SetTimer(std::optional<float> seconds) {
  // Stopped first, so that no later tick overwrites the time set below.
  StopTimer();
  O_Timer->Show(seconds.has_value());
  time_ = seconds.value_or(0);
  T_Timer->SetText(SecondsText(time_));
}

// The result of `tick` is both shown and kept for time(). The clock is not made visible here;
// SetTimer with a time does that.
void RoundBar::StartTimer(std::function<float()> tick) {
  ticking_.EveryFixedStep(
      [this, tick = std::move(tick)] { T_Timer->SetText(SecondsText(time_ = tick())); });
}

}  // namespace happo
