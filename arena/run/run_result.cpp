/*
 * Presents a closed run: score, reward, outcomes, and the rating counting from its old value to
 * its new one. Show must come after the run is closed in the save, because the new rating and the
 * change are read from there and only the old rating is passed in. The texts are set at once,
 * while a routine moves the number and the bar frame by frame and then announces a change of band.
 */
#include "arena/run/run_result.h"

#include "arena/band_look.h"
#include "arena/rules/rate_run.h"
#include "arena/run/outcome_look.h"
#include "frame/furniture.h"
#include "platform/engine.h"
#include "platform/rules/numbers.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// A change of 12 points takes 60 frames.
constexpr int FramesPerPoint = 5;
constexpr int LongestCount = 200;  // points; the rest of a larger change comes at once

}  // namespace

RunResult::RunResult(Node& screen, const Services& services, std::function<void()> BackStart)
    : arena_(services.userData),
      system_(services.engine.host().system),
      counting_(screen.scheduler()) {
  auto& stage = screen.Stack().Grow().Pad(120, theme::Gap);
  RankIcon = &stage.Image("Emblem");
  news_ = &stage.Label("News", theme::Display.Outlined(8, theme::Night)).OneLine().Hide();
  news_->Anchor(Align::Fill, Align::End);

  auto& rating = screen.Column("", theme::Tight).Box(theme::Pane).Pad(32, theme::Margin);
  ArenaResultRateText = &rating.Label("Rating", theme::Display.Sized(120).In(theme::Ink)).OneLine();
  ArenaResultChengeRateText = &rating.Label("RateChange", theme::Title.Centred()).OneLine();
  // The gauge needs its parent column, which does not exist until the constructor's body runs, so
  // it is held in an optional and made here, below the two texts.
  ResultRateBarIn.emplace(rating);

  auto& run = screen.Column("", theme::Gap).Box(theme::Pane).Pad(32, theme::Margin);
  outcomes_ = &run.Row("Outcomes", theme::Tight).Height(64);
  score_ = &AddFigure(run, "Score", "戦績");
  reward_ = &AddFigure(run, "Reward", "報酬").SetColor(theme::Diamond);
  AddMainButton(screen, "Return", "拠点へ戻る", std::move(BackStart));
}

void RunResult::Show(int BeforeRating, bool counted) {
  const int change = arena_.ArenaRateChangeAmount;
  ArenaResultChengeRateText->SetText("RATE " + SignedText(change)).SetColor(ColorOfChange(change));
  // Replaces the figure just set, since the service's rating is not known yet. The saved rating
  // has not moved either, so the count below has no distance to cover.
  if (!counted)
    ArenaResultChengeRateText->SetText("レートは次回の接続時に反映されます").SetColor(theme::Dim);
  ShowScore();
  counting_.Restart(RateBar(BeforeRating));
}

void RunResult::ShowScore() {
  using enum ArenaOutcome;
  score_->SetText(Cat(CountResults(arena_, Win), "勝 ", CountResults(arena_, Loss), "敗 ",
                      CountResults(arena_, Draw), "分"));
  reward_->SetText(Cat("DIA + ", DiaEarned(arena_)));
  for (int number = 0; ArenaOutcome outcome : arena_.ArenaBattleResult) {
    const OutcomeLook& look = OutcomeLooks[outcome];
    outcomes_->Label(Cat("Match", number++), theme::Body.In(theme::Night).Centred(), look.word)
        .Grow()
        .Box(outcome == NotFought ? theme::Well.Rounded(32) : Flat(look.color, 32));
  }
}

Routine RunResult::RateBar(int BeforeRating) {
  const int after = arena_.ArenaRating;
  // From 1000 to 1300 the change is cut to 200, so the number climbs to about 1200 over 1000
  // frames and then jumps to 1300.
  const int addPoint = std::clamp(after - BeforeRating, -LongestCount, LongestCount);
  const int frames = std::abs(addPoint) * FramesPerPoint;
  RankIcon->SetSprite(LookOfRating(after).emblem);
  ShowRating(static_cast<float>(BeforeRating));
  co_await Seconds{0.5};
  // With no change there are 0 frames, so the loop is skipped and its division by the frame count
  // is never reached. The last frame is left to the exact rating set after the loop.
  for (int frame = 1; frame < frames; ++frame) {
    ShowRating(BeforeRating + static_cast<float>(addPoint * frame) / frames);
    co_await NextFrame{};
  }
  if (std::abs(addPoint) == LongestCount) system_.Log("call brake");
  ShowRating(static_cast<float>(after));
  // From 1190 to 1205 the band goes from 0 to 1, a rise of 1; from 1210 to 1250 it stays the same
  // and nothing is announced.
  AnnounceBand(RatingBand(after) - RatingBand(BeforeRating));
  if (addPoint != 0) co_await ScaleTo(ArenaResultRateText->Scale(1.25f), 1, 0.3f);
}

// The bar is the new band's throughout, and waits at its end for a count that comes from another.
void RunResult::ShowRating(float rating) {
  ArenaResultRateText->SetText(Cat(RoundToInt(rating)));
  // Counting from 1190 to 1205, the bar is held at 1200, the new band's floor, until the number
  // passes it. From 1205 down to 1190 it starts at 1199, the top of the lower band.
  ResultRateBarIn->Show(HeldInBand(rating, RatingBand(arena_.ArenaRating)));
}

void RunResult::AnnounceBand(int rise) {
  news_->SetText(rise > 0 ? "RANK UP!" : "RANK DOWN").SetColor(rise > 0 ? theme::Gold : theme::Dim);
  // A rise of 0 also gets the text for a fall, but the label is hidden then.
  news_->Show(rise != 0);
}

}  // namespace happo
