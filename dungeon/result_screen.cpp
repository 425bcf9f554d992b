/*
 * Builds the result screen of a finished run and then tells its figures one row after another. The
 * constructor lays out every row at once, transparent, and keeps pointers to its widgets in a
 * Line. Opne sets what is known at once, the emblem, headline and way out, and hands the rest to
 * the coroutine ResultTextLine. That coroutine goes through the rows in order, and Tell reveals
 * each and starts its texts. The main telling and the texts it starts all run in telling_.
 */
#include "dungeon/result_screen.h"

#include "frame/furniture.h"
#include "frame/novel.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// Seconds from one row to the next. Six rows told with this pause come before the dia row, so it
// begins about 1.2 seconds after the first.
constexpr float Pause = 0.2f;

// The floor appears only in the two endings that have a case; every other ending falls to the
// default and ignores it.
std::string Headline(ClearType ending, int floor) {
  switch (ending) {
    case ClearType::Defeat:
      return Cat("GAME SET [ ", floor, "F ] まで到達した!!");
    case ClearType::TooFewMonsters:
      return Cat("モンスターが2体以下になってしまった!!\nGAME SET [ ", floor,
                 "F  ] まで到達した!!");
    default:
      return "GAME CLEAR!!";
  }
}

Node& AddPane(Node& screen) { return screen.Column().Box(theme::Pane).Pad(32, theme::Gap); }

}  // namespace

ResultScreen::ResultScreen(DungeonFrame& frame, const Taps& taps)
    : frame_(frame),
      run_(frame.services().userData),
      telling_(frame.services().pop_ups.scheduler()) {
  Node& screen = frame.AddScreen(DungeonScreen::RunResult, "Result");
  // The emblem takes what the counts leave: large on a tall screen, smaller on a short one.
  auto& banner = screen.Column("", theme::Gap).Grow().Justify(Align::Centre);
  emblem_ = &banner.Image("Emblem").Grow().Pad(theme::Margin).AtMost(theme::LargestEmblem);
  T_ResultTitle_Text = &banner.Label("Title", theme::Title);

  Node& counts = AddPane(screen);
  floors_ = AddLine(counts, "Floors", "Icon/stairs", theme::Heading);
  battles_ = AddLine(counts, "Battles", "Icon/swords", theme::Heading);
  artifacts_ = AddLine(counts, "Artifacts", "Icon/chest", theme::Heading);
  fusions_ = AddLine(counts, "Fusions", "Icon/fusion", theme::Heading);
  kind_ = AddLine(counts, "Kind", "Icon/gate", theme::Heading);

  Node& sums = AddPane(screen);
  total_ = AddLine(sums, "Total", "Icon/trophy", theme::Title.In(theme::Gold));
  time_ = AddLine(sums, "Time", "Icon/clock", theme::Title.In(theme::Gold));
  dia_ = AddLine(sums, "Dia", "Icon/dia", theme::Title.In(theme::Diamond));

  screen.Spacer().Grow(0.05f);
  // Both buttons are made here, and Opne shows just one of them for the run at hand.
  O_Result_InheritanceButton =
      &AddMainButton(screen, "Inherit", "モンスターの継承へ", taps.inherit);
  O_Result_BackButton = &AddMainButton(screen, "Leave", "拠点へ戻る", taps.leave);
}

// The widgets stand from left to right as icon, name, record mark, count and score. The count
// grows into the spare width and so pushes the score to the right edge. The returned Line holds
// plain pointers, so copying it still reaches the same widgets.
ResultScreen::Line ResultScreen::AddLine(Node& pane, std::string name, std::string_view icon,
                                         const TextStyle& style) {
  auto& row = pane.Row(std::move(name), theme::Gap).Height(88).Opacity(0);
  row.Image("Icon", icon).Size(48).Tint(style.color);
  Line line{.row = &row, .T_Contents_Name = &row.Label("Name", theme::Body).OneLine()};
  line.record = &row.Label("Record", theme::Primary.text.Sized(theme::SmallestText), "新記録")
                     .OneLine()
                     .Box(theme::Primary.box)
                     .Pad(theme::Gap, 4)
                     .Centre()
                     .Hide();
  line.T_Point_Amount = &row.Label("Count", theme::Body.In(theme::Dim).Right()).OneLine().Grow();
  line.T_Score_Amount = &row.Label("Score", style.Right()).OneLine().AtLeast(130, 0);
  return line;
}

// Whether the run counts as cleared is read from clear_time having a value, while the wording of
// the headline follows the ending.
void ResultScreen::Opne(const Settlement& settlement) {
  const bool cleared = settlement.clear_time.has_value();
  emblem_->SetSprite(cleared ? "Icon/crown" : "Icon/flag").Tint(cleared ? theme::Gold : theme::Dim);
  T_ResultTitle_Text->SetText(Headline(settlement.ending, run_.Dungeon_Floor))
      .SetStyle(cleared ? theme::Display : theme::Title.Sized(40).Centred());
  // ResultTextLine tests the same clear_time before it reads the value, so a hidden time row is
  // never filled in.
  time_.row->Show(cleared);

  // A rush run offers only the way back; every other kind offers only the inheritance.
  const bool rush = run_.Dungeon_Type == DungeonKind::Rush;
  O_Result_InheritanceButton->Show(!rush);
  O_Result_BackButton->Show(rush);
  frame_.CallScreen(DungeonScreen::RunResult);
  telling_.Restart(ResultTextLine(settlement));
}

// The settlement is taken by value because the coroutine goes on after Opne has returned; a
// reference could outlive what it points to.
Routine ResultScreen::ResultTextLine(Settlement settlement) {
  // This lambda is no coroutine itself: it only turns the figures into text and returns the
  // Routine that Tell makes.
  const auto tally = [this](Line line, std::string name, ScoreLine figures, bool record = false) {
    return Tell(line, std::move(name), Cat(figures.count), Cat(figures.score), record);
  };
  const std::string kind(DungeonLabel(run_.Dungeon_Type, run_.Dungeon_Mode));

  co_await tally(floors_, "到達階層", settlement.floors, settlement.floor_record);
  co_await tally(battles_, "戦闘回数", settlement.battles);
  co_await tally(artifacts_, "収集遺物", settlement.artifacts);
  co_await tally(fusions_, "配合回数", settlement.fusions);
  co_await Tell(kind_, "DUNGEON TYPE", kind, Cat("× ", settlement.multiplier));
  co_await Tell(total_, "TOTAL SCORE", "", Cat(settlement.total), settlement.score_record);
  // ShowTime is a plain call without a pause, so the time and the dia row after it appear
  // together.
  if (settlement.clear_time) ShowTime(*settlement.clear_time, settlement.time_record);
  co_await Tell(dia_, "GET DIA", "", Cat(settlement.dia));
}

void ResultScreen::ShowTime(float seconds, bool record) {
  time_.row->Opacity(1);
  time_.record->Show(record);
  time_.T_Contents_Name->SetText("CLEAR TIME ");
  time_.T_Score_Amount->SetText(SecondsText(seconds));
}

// The parameters are values because they must last across the suspension at the end.
Routine ResultScreen::Tell(Line line, std::string name, std::string count, std::string score,
                           bool record) {
  if (line.row->IsVisible()) frame_.services().se.CallResultMessageSound();
  line.row->Opacity(1);
  line.record->Show(record);
  // The three texts are started but not awaited, so they are written side by side and the next row
  // waits only for Pause, not for their end. Each Novel gets the label itself, not the local Line,
  // which is gone once this coroutine ends.
  telling_.Start(Novel(std::move(name), *line.T_Contents_Name));
  telling_.Start(Novel(std::move(count), *line.T_Point_Amount));
  telling_.Start(Novel(std::move(score), *line.T_Score_Amount));
  co_await Seconds{Pause};
}

}  // namespace happo
