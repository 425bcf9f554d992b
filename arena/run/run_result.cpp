#include "arena/run/run_result.h"

#include "arena/band_look.h"
#include "arena/rate_run.h"
#include "arena/run/outcome_look.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "platform/numbers.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int FramesPerPoint = 5;
constexpr int LongestCount = 200;  // points; the rest of a larger change comes at once

}  // namespace

RunResult::RunResult(Node& screen, const Services& services, std::function<void()> BackStart)
    : arena_(services.userData),
      se_(services.se),
      counting_(screen.scheduler()),
      announcing_(screen.scheduler()) {
  auto& stage = screen.Stack().Grow().Pad(120, theme::Gap);
  RankIcon = &stage.Image("Emblem");
  news_ = &stage.Label("News", theme::Display.Outlined(8, theme::Night)).OneLine().Hide();
  news_->Anchor(Align::Fill, Align::End);

  auto& rating = screen.Column("", theme::Tight).Box(theme::Pane).Pad(32, theme::Margin);
  ArenaResultRateText = &rating.Label("Rating", theme::Display.Sized(120).In(theme::Ink)).OneLine();
  ArenaResultChengeRateText = &rating.Label("RateChange", theme::Title.Centred()).OneLine();
  ResultRateBarIn.emplace(rating, StartingRating);

  auto& run = screen.Column("", theme::Gap).Box(theme::Pane).Pad(32, theme::Margin);
  outcomes_ = &run.Row("Outcomes", theme::Tight).Height(64);
  score_ = &AddFigure(run, "Score", "戦績");
  reward_ = &AddFigure(run, "Reward", "報酬").SetColor(theme::Diamond);
  screen.Button("Return", "拠点へ戻る", theme::Primary, std::move(BackStart)).Height(128);
}

void RunResult::Show(int BeforeRating) {
  const int change = arena_.ArenaRateChangeAmount;
  ArenaResultChengeRateText->SetText("RATE " + SignedText(change)).SetColor(ColorOfChange(change));
  ShowScore();
  se_.CallResultMessageSound();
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
  const int addPoint = std::clamp(after - BeforeRating, -LongestCount, LongestCount);
  const int frames = std::abs(addPoint) * FramesPerPoint;
  int band = RatingBand(BeforeRating);
  const auto move_to = [&](float rating) {
    ShowRating(rating);
    const int was = std::exchange(band, RatingBand(RoundToInt(rating)));
    if (band != was) announcing_.Restart(AnnounceBand(band > was));
  };

  move_to(static_cast<float>(BeforeRating));
  co_await Seconds{0.5};
  for (int frame = 1; frame < frames; ++frame) {
    move_to(BeforeRating + static_cast<float>(addPoint * frame) / frames);
    co_await NextFrame{};
  }
  move_to(static_cast<float>(after));
  if (addPoint == 0) co_return;
  se_.CallResultMessageSound();
  co_await ScaleTo(ArenaResultRateText->Scale(1.25f), 1, 0.3f);
}

void RunResult::ShowRating(float rating) {
  ArenaResultRateText->SetText(Cat(RoundToInt(rating)));
  RankIcon->SetSprite(LookOfRating(RoundToInt(rating)).emblem);
  ResultRateBarIn->Show(rating);
}

Routine RunResult::AnnounceBand(bool promoted) {
  news_->SetText(promoted ? "RANK UP!" : "RANK DOWN").Show();
  news_->SetColor(promoted ? theme::Gold : theme::Dim);
  if (promoted) {
    se_.CallSummonSound();
    co_await ScaleTo(RankIcon->Scale(0.3f), 1, 0.45f, ease::Overshoot);
  } else {
    se_.CallShakeSound();
    Shake(*RankIcon);
  }
}

}  // namespace happo
