/*
 * Shows the results of a battle in a window that is built once, hidden, and refilled at each
 * opening. The constructor adds a card for each of the player's monsters and keeps pointers to its
 * widgets in rows_, which OpneClearPanel then fills from the state and the levels. The button just
 * calls on_close, so hiding the panel is left to the caller.
 */
#include "battle/clear_panel.h"

#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "frame/novel.h"
#include "frame/sound.h"

namespace happo {
namespace {

constexpr Vec2 Away{-900, 0};

}  // namespace

ClearPanel::ClearPanel(Node& parent, SE& se, std::function<void()> on_close)
    : se_(se),
      root_(parent.Stack("ClearPanel")
                .Box(theme::Scrim)
                .SafeArea()
                .Pad(theme::Margin)
                .Block()
                .Hide()),
      window_(root_.Column("", theme::Gap)
                  .Anchor(Align::Fill, Align::Centre)
                  .Box(theme::Pane.Rimmed(theme::Gold, 3))
                  .Pad(theme::Margin)),
      slide_(window_, {.outPosition = Away}),
      typing_(parent.scheduler()) {
  auto& heading = window_.Row("", theme::Gap).Justify(Align::Centre);
  heading.Image("", "Icon/trophy").Size(80).Tint(theme::Gold);
  heading.Label("Title", theme::Display, "RESULT");
  // The monster's number is the index here and in Levels, so the player's side must be numbered
  // from 0 to SideSize - 1.
  for (BMNumber monster : PlayerSide) rows_[monster] = AddRow(monster);
  AddMainButton(window_, "Close", "つぎへ", std::move(on_close));
}

ClearPanel::Row ClearPanel::AddRow(BMNumber monster) {
  auto& card = window_.Column(Cat("Monster", monster), theme::Tight)
                   .Box(theme::Card)
                   .Pad(theme::Margin, theme::Gap);
  auto& line = card.Label("Level", theme::Body).OneLine().Height(48);
  auto& body = card.Row("", theme::Margin);
  auto& picture = body.Image("Picture").Size(160);
  auto& figures = body.Column().Grow().Justify(Align::Centre);
  // Matched to the fields of Row by position. The labels share one type, so a swap would compile
  // and show figures under the wrong captions.
  return {&picture, &line, &AddFigure(figures, "Dealt", "与えたダメージ"),
          &AddFigure(figures, "Received", "受けたダメージ"),
          &AddFigure(figures, "Changed", "ステータス変動")};
}

void ClearPanel::OpneClearPanel(const BattleState& state, const Levels& levels) {
  root_.Show();
  // Back to the start first, as the last opening left the window in place.
  slide_.PlaceAt(Away);
  slide_.SlideIn();
  se_.CallResultMessageSound();
  // Lines still being typed from an earlier opening would write into the same labels.
  typing_.StopAll();
  for (BMNumber monster : PlayerSide) {
    const Row& row = rows_[monster];
    const std::string_view name = DB::MonsterName[state.BM_ID[monster]];
    const std::optional<int> level = levels[monster];
    row.picture->SetSprite(sprites::MonsterSortIcon(state.BM_ID[monster]))
        .Opacity(level ? 1 : 0.3f);
    row.T_LevelUpAmountText->SetColor(level ? theme::Gold : theme::Alarm);
    // Started without waiting, so the four texts of each monster are typed side by side.
    typing_.Start(
        Novel(level ? Cat(name, "のLEVELが", *level, "に上がった!!") : Cat(name, "は消滅した..."),
              *row.T_LevelUpAmountText));
    typing_.Start(Novel(Cat(state.AmountOfDamegeDealt[monster]), *row.T_AmountOfDamegeDealt));
    typing_.Start(Novel(Cat(state.AmountOfDamegeReceived[monster]), *row.T_AmountOfDamegeReceived));
    typing_.Start(Novel(Cat(state.AmountOfStatusChenged[monster]), *row.T_AmountOfStatusChenged));
  }
}

}  // namespace happo
