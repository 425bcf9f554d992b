/*
 * Builds the records page once and refills its list on every visit, so the figures follow the
 * saved data. OpneDataContents switches to the screen, empties the list and adds one pane for each
 * dungeon kind. AddDungeon makes a pane and hands back its inner column, into which the scores or
 * times are then put. The help pop-up gets its topics in the constructor, and its button shows
 * only when the tactics stage is no longer Locked.
 */
#include "base/records_screen.h"

#include "base/dungeon_looks.h"
#include "base/dungeon_texts.h"
#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr float MarkWidth = 160;

// Pairs of heading and text, shown in this order. A further topic needs only another pair.
constexpr std::pair<std::string_view, std::string_view> TacticsHelp[] = {
    {"戦術とは", "AUTO戦闘とアリーナで、モンスターが使うスキルと対象を決める方針です。"},
    {"スキルの選び方",
     "スキルは攻撃・バフ・デバフ・回復に分かれています。戦術はROUNDの始めに、"
     "SPの残っているスキルから方針に合うものを選びます。"},
    {"対象の選び方", "敵を狙う時と味方を助ける時のそれぞれに、誰を優先するかが決まっています。"},
    {"覚え方と設定",
     "[SHOP] の [TACTICS] "
     "でアンロックし、戦闘前の「出撃準備」やアリーナのデッキで1体ずつ設定します。"},
};

void AddTime(Node& pane, std::string name, std::string_view caption, float record) {
  AddFigure(pane, std::move(name), caption).SetText(TimeText(record, "NODATA"));
}

}  // namespace

// Members are initialised in the order the header declares them, so screen_ must stay ahead of
// list_ and help_button_, which are made from it. The button's callback holds this, so the object
// must not move while the button can be tapped.
RecordsScreen::RecordsScreen(BaseFrame& frame)
    : frame_(frame),
      screen_(frame.AddScreen("Records")),
      list_(screen_.Column("List", theme::Gap).Grow()),
      tactics_help_(frame.services(), "TacticsHelp"),
      help_button_(screen_.Button("Help", "戦術について", theme::Secondary,
                                  [this] { tactics_help_.Opne(); })) {
  help_button_.SetIcon("Icon/tactics");
  tactics_help_.AddTitle("戦術について");
  for (const auto& [heading, text] : TacticsHelp) {
    auto& topic = tactics_help_.window().Column("", theme::Tight);
    topic.Label("", theme::Body.In(theme::Gold), heading);
    topic.Label("", theme::Body, text);
  }
  tactics_help_.AddCloseButton();
}

void RecordsScreen::OpneDataContents(std::function<void()> on_back) {
  UserData& userData = frame_.userData();
  frame_.CallScreen(screen_, "DATA", std::move(on_back));
  help_button_.Show(userData.UnlockTacticsFlag != TacticsStage::Locked);

  // Without this a second visit would add its panes below those of the first.
  list_.Clear();
  AddScores(DungeonKind::Normal, userData.Dungeon1_HighScore, userData.Dungeon1_FloorHighScore);
  AddScores(DungeonKind::Extra, userData.Dungeon5_HighScore, userData.Dungeon5_FloorHighScore);
  AddScores(DungeonKind::Survival, userData.Dungeon2_HighScore, userData.Dungeon2_FloorHighScore);
  // The pane is kept in a variable because three times share it. Calling AddDungeon for each would
  // give three panes.
  auto& time_attack = AddDungeon(DungeonKind::TimeAttack);
  AddTime(time_attack, "Time3", "3F TIME（秒）", userData.TimeHighScore);
  AddTime(time_attack, "Time10", "10F TIME（秒）", userData.TimeHighScore_10F);
  AddTime(time_attack, "Time25", "25F TIME（秒）", userData.TimeHighScore_25F);
  AddTime(AddDungeon(DungeonKind::Rush), "Time", "TIME（秒）", userData.RUSH_TimeHighScore);

  // Opening the page is enough for this mission, whatever the records hold. The save follows so
  // that it includes the change.
  userData.Achieve(RecordsMission);
  userData.Mission_SAVE();
}

// Returns the column for its figures.
Node& RecordsScreen::AddDungeon(DungeonKind kind) {
  const DungeonLook& look = LookOf(kind);
  auto& pane = list_.Row(std::string(look.name), 32).Box(look.Banner()).Pad(32, 0);
  // Time attack has a title and three times, hence 4. The score panes have a title and two
  // figures, hence 3, and Rush takes 3 as well with one line fewer.
  pane.Grow(kind == DungeonKind::TimeAttack ? 4 : 3);  // by its lines
  // The mark is as large as the pane is high, up to its width, so that a tall screen's panes are
  // not left bare around their lines.
  look.Mark(pane.Image("").Width(MarkWidth));
  auto& figures = pane.Column("", 4).Grow().Justify(Align::Centre);
  figures.Label("Name", theme::Heading.In(look.colors().light), look.title);
  return figures;
}

void RecordsScreen::AddScores(DungeonKind kind, int score, int floor) {
  auto& figures = AddDungeon(kind);
  AddFigure(figures, "Score", "HIGH SCORE").SetText(Cat(score));
  AddFigure(figures, "Floor", "HIGH FLOOR").SetText(Cat(floor, "F"));
}

}  // namespace happo
