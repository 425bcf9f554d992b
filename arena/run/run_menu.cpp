/*
 * Shows the state of a run between its battles: progress, the totals so far, and one row per
 * battle. The constructor builds the fixed parts once, and ArenaUISet refreshes them from the live
 * save, so it has to be called again after each battle. Rows of fought battles show the opponent
 * and the points, the others a placeholder. The buttons pass control back through the hooks, and
 * giving up goes through a question first.
 */
#include "arena/run/run_menu.h"

#include "arena/band_look.h"
#include "arena/rules/rate_run.h"
#include "arena/run/outcome_look.h"
#include "catalogue/sprites.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr float IconSize = 88;

void AddOpponent(Node& row, const ClassMatchUserData& opponent) {
  const BandLook& band = LookOfRating(opponent.Rate);
  row.Image("Icon", sprites::ArenaIcon(opponent.Icon)).Size(IconSize);
  auto& texts = row.Column().Grow().Justify(Align::Centre);
  texts.Label("Name", theme::Heading).SetPlainText(opponent.NickName).OneLine();
  texts.Label("Rate", theme::Small.In(band.color), Cat("RATE ", opponent.Rate)).OneLine();
}

// Who comes next stays a secret, so that nobody gives up to dodge a stronger player.
void AddStranger(Node& row, bool next) {
  const Color ink = next ? theme::Gold : theme::Line;
  auto& icon = row.Stack().Centre().Size(IconSize).Box(theme::Well.Rounded(12)).Pad(theme::Gap);
  icon.Image("Icon", next ? "Icon/swords" : "Icon/help").Tint(ink);
  row.Label("Name", theme::Heading.In(next ? theme::Ink : theme::Dim), "？？？").Grow();
  if (next) row.Label("Next", theme::Heading.In(ink).Centred(), "NEXT").Width(160);
}

// The caller passes the change in, as a row shows what its own battle was worth and not the run's
// total.
void AddOutcome(Node& row, ArenaOutcome outcome, int change) {
  const OutcomeLook& look = OutcomeLooks[outcome];
  row.Label("Change", theme::Heading.In(ColorOfChange(change)), SignedText(change)).OneLine();
  row.Label("Outcome", theme::Body.In(theme::Night).Centred(), look.word)
      .Centre()
      .Size(160, 60)
      .Box(Flat(look.color, 30));
}

}  // namespace

RunMenu::RunMenu(Node& screen, const Services& services, RunMenuHooks hooks)
    : arena_(services.userData),
      hooks_(std::move(hooks)),
      give_up_(services, "ArenaGiveUp", "あきらめる", theme::Danger) {
  auto& head = screen.Column("", theme::Gap).Grow().Pad(theme::Margin, theme::Gap);
  head.Stack().Grow().Pad(160, 0).Image("Trophy", "Arena/trophy");
  BattleStepText = &head.Label("Step", theme::Display.Outlined(6, theme::Night));
  ArenaBattleStepBar = &head.Bar("Progress", theme::Gold).Height(22);
  battles_ = &screen.Column("", theme::Tight);

  auto& totals = screen.Row("", theme::Gap).Height(104);
  // Captures the row by reference, which is fine because the lambda is used only while the
  // constructor runs.
  const auto add_total = [&totals](std::string name, Color color) {
    auto& label = totals.Label(std::move(name), theme::Title.Centred().In(color));
    return &label.OneLine().Grow().Box(theme::Pane).Pad(theme::Gap, 0);
  };
  RateText = add_total("RateChange", theme::Ink);
  DiaText = add_total("Reward", theme::Diamond);

  auto& foot = screen.Row("", theme::Gap).Height(theme::MainHeight);
  TopArenaGiveupIcon =
      &foot.Button("GiveUp", "あきらめる", theme::Secondary, [this] { AskToGiveUp(); });
  TopArenaGiveupIcon->SetIcon("Icon/flag", 56).Stacked().Width(200);
  ArenaBattleButton = &foot.Button("Fight", "Battle", theme::Primary, hooks_.ArenaBattleStart);
  ArenaBattleButton->SetIcon("Icon/swords", 72).Grow();
  ArenaResultButton = &foot.Button("Result", "結果を見る", theme::Primary, hooks_.ArenaResult);
  ArenaResultButton->SetIcon("Icon/trophy", 72).Grow();
}

void RunMenu::ArenaUISet() {
  // The step is the number of battles already fought and also the index of the next one, so it
  // equals ArenaBattleCount once none is left.
  const int step = arena_.ArenaBattleStep;
  const bool all_fought = step == ArenaBattleCount;
  BattleStepText->SetText(all_fought ? "全戦闘終了" : Cat("第 ", step + 1, " 戦目"));
  // The bar stops a little short of the current battle's mark: 0.15 at step 0 and 0.95 at step 4.
  // It is full only when all five are fought.
  ArenaBattleStepBar->GlideTo(all_fought ? 1 : (step + 1.f) / ArenaBattleCount - 0.05f, 0.5f);
  // Fighting and giving up are offered together, and the result button takes their place at the
  // end, so exactly one of the two large buttons shows.
  ArenaBattleButton->Show(!all_fought);
  TopArenaGiveupIcon->Show(!all_fought);
  ArenaResultButton->Show(all_fought);

  const int change = arena_.ArenaRateChangeAmount;
  RateText->SetText("RATE " + SignedText(change)).SetColor(ColorOfChange(change));
  DiaText->SetText(Cat("DIA + ", DiaEarned(arena_)));
  // The rows are rebuilt from nothing; without this, each refresh would add five more below the
  // old ones.
  battles_->Clear();
  for (int number = 0; number < ArenaBattleCount; ++number) AddBattle(number);
}

void RunMenu::AddBattle(int number) {
  const ArenaOutcome outcome = arena_.ArenaBattleResult[number];
  // After the last battle the step is 5, which matches no row, so none is highlighted.
  const bool next = number == arena_.ArenaBattleStep;
  auto& row = battles_->Row(Cat("Match", number), theme::Gap).Pad(theme::Margin, 14);
  row.Box(next ? theme::Chosen : theme::Pane);
  row.Label("", theme::Heading.In(theme::Dim).Centred(), Cat(number + 1)).Width(40);
  // Returns before the opponent is read, so a row that has not been fought cannot give away who is
  // in it.
  if (outcome == ArenaOutcome::NotFought) return AddStranger(row, next);

  const ClassMatchUserData opponent = GetMachList(arena_, number);
  AddOpponent(row, opponent);
  // Worked out afresh instead of being stored. The run's rating does not move until the run is
  // closed, so an earlier row keeps its figure as later battles are added.
  AddOutcome(row, outcome, RateMath(arena_.ArenaRating, opponent.Rate, outcome));
}

// Confirming leads to the same hook as the result button, so a run given up is closed in the same
// way as one fought to the end.
void RunMenu::AskToGiveUp() {
  give_up_.Ask(
      "RATE BATTLEを終了しますか？\n\n"
      "ここまでの結果が、レートと報酬に反映されます\n参加費は戻りません",
      hooks_.ArenaResult);
}

}  // namespace happo
