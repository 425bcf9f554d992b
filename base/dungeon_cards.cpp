/*
 * Fills one column with two panels that take turns: the list of dungeon cards, and the description
 * of one dungeon. Tapping a card only calls on_card; the owner decides whether to go on to
 * OpneDungeon. That writes the kind into the owner's RunData through choice_, and Describe then
 * draws the texts from there. A change of mode takes the same path, so the screen follows the
 * stored choice.
 */
#include "base/dungeon_cards.h"

#include "base/dungeon_looks.h"
#include "base/dungeon_texts.h"
#include "base/fittings.h"
#include "base/rules/run_choice.h"
#include "frame/furniture.h"
#include "frame/panel.h"
#include "platform/rules/numbers.h"
#include "savedata/user_data.h"

namespace happo {

DungeonCards::DungeonCards(Node& column, UserData& userData, RunData& choice,
                           std::function<void(DungeonKind)> on_card, std::function<void()> on_set)
    : userData_(userData),
      choice_(choice),
      cards_(AddPanel(column, "")),
      O_DungeonInfoPanel(AddPanel(column, "Info")) {
  for (const DungeonLook& look : DungeonLooks)
    AddCard(look.kind, [on_card, &look] { on_card(look.kind); });

  AddBanner();
  T_DungeonInfoText = &O_DungeonInfoPanel.Label("Description", theme::Body.Sized(28));
  T_DungeonInfoText->Box(theme::Pane).Pad(theme::Margin + theme::Tight, theme::Margin);
  AddModeButton();
  AddMainButton(O_DungeonInfoPanel, "Set", "SET", std::move(on_set));
}

void DungeonCards::AddCard(DungeonKind kind, std::function<void()> on_tap) {
  const DungeonLook& look = LookOf(kind);
  auto& card = cards_.Row(std::string(look.name), 32).Grow().Box(look.Banner()).Pad(36, 0);
  card.OnTap(std::move(on_tap));
  look.Mark(card.Image("").Size(128));
  auto& words = card.Column("", theme::Tight).Grow().Justify(Align::Centre);
  words.Label("Name", theme::Title, look.title).OneLine();
  words.Label("Pitch", theme::Caption, look.pitch);
  card.Image("", "Icon/right").Size(40).Tint(theme::Dim);
  O_DungeonPanel.push_back({kind, &card, &AddCornerLock(card).Pad(theme::Margin)});
}

void DungeonCards::AddBanner() {
  banner_ = &O_DungeonInfoPanel.Stack().Grow().Pad(theme::Tight);
  scenery_ = &banner_->Image("").Cover();
  auto& words = banner_->Column("", theme::Gap).Pad(theme::Margin).Justify(Align::Centre);
  emblem_ = &words.Image("Emblem").Size(200);
  T_DungeonTypeText = &words.Label("Name", theme::Display.Sized(60).In(theme::Ink)).OneLine();
  T_DungeonHighScoreText = &words.Label("Records", theme::Body.In(theme::Gold).Centred());
}

void DungeonCards::AddModeButton() {
  auto& button = O_DungeonInfoPanel.Button("Mode", "階層を変更", theme::Secondary,
                                           [this] { DungeonModeChenge(); });
  button.SetIcon("Icon/reload");
  // Labels are stored by position, "3F" at 0, "10F" at 1 and "25F" at 2, so the list must follow
  // the order of TimeAttackMode, by which Describe finds the lit one.
  for (int mode = 0; std::string_view floors : {"3F", "10F", "25F"}) {
    O_TimeAttackModeIcon[mode++] = &button.Label("", theme::Body.Centred(), floors).Size(120, 60);
  }
  O_ModeChengeButton = &button;
}

void DungeonCards::ShowCards(bool in_tutorial) {
  O_DungeonInfoPanel.Hide();
  cards_.Show();
  for (float distance = 0; const auto& [kind, card, lock] : O_DungeonPanel) {
    // Worked out at each showing, so a newly opened Extra loses its lock the next time the cards
    // appear. Departure::OpneDungeon refuses kinds by the same conditions, so a change to one
    // belongs in the other.
    lock->Show((in_tutorial && kind != DungeonKind::Normal) ||
               (kind == DungeonKind::Extra && !IsExtraOpen(userData_)));
    // The five cards start 60, 120, 180, 240 and 300 to the right and all take 0.25 seconds, so
    // the lower ones move faster and they line up together.
    card->Offset({distance += 60, 0}).routines().Restart(MoveTo(*card, {}, 0.25f));
  }
}

void DungeonCards::OpneDungeon(DungeonKind kind) {
  choice_.Dungeon_Type = kind;
  // A time attack opens at three floors each time, whatever mode was picked before. Other kinds
  // leave the stored mode alone.
  if (kind == DungeonKind::TimeAttack) choice_.Dungeon_Mode = TimeAttackMode::Floors3;
  cards_.Hide();
  EaseIn(O_DungeonInfoPanel);
  banner_->Box(LookOf(kind).Banner().Filled(theme::Night));
  scenery_->SetSprite(LookOf(kind).Scenery());
  LookOf(kind).Mark(*emblem_);
  O_ModeChengeButton->Show(kind == DungeonKind::TimeAttack);
  // Must follow the writes to choice_ above, since it takes kind and mode from there.
  Describe();
}

void DungeonCards::DungeonModeChenge() {
  // A reference, so the new mode lands in choice_ itself. With three modes the codes go 0, 1, 2,
  // and then 2 + 1 wraps to 0.
  TimeAttackMode& mode = choice_.Dungeon_Mode;
  mode = TimeAttackMode{Wrap(Code(mode) + 1, TimeAttackModeCount)};
  Describe();
}

void DungeonCards::Describe() {
  const DungeonKind kind = choice_.Dungeon_Type;
  const TimeAttackMode mode = choice_.Dungeon_Mode;
  T_DungeonTypeText->SetText(DungeonLabel(kind, mode));
  T_DungeonHighScoreText->SetText(DungeonHighScoreText(userData_, kind, mode));
  T_DungeonInfoText->SetText(DB::DungeonInfo[DB::DungeonInfoKey(kind, mode)]);
  // Runs for every kind, though the button holding these marks shows only for a time attack. The
  // lit mark is found by comparing pointers.
  for (Label* mark : O_TimeAttackModeIcon) {
    const bool lit = mark == O_TimeAttackModeIcon[mode];
    mark->SetColor(lit ? theme::Night : theme::Dim)
        .Box(Flat(lit ? theme::Gold : theme::Night, theme::Corner));
  }
}

}  // namespace happo
