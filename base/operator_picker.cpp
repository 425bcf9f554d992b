/*
 * Shows one operator's abilities above a grid of portraits, with one main action below that
 * depends on the lock, the use and whether the operator is for sale. Opne and a tap on a portrait
 * both lead to OperatorCheck, which records the choice, decides on the action and has OperatorUI
 * redraw the portraits. Unlock goes the same way and then corrects the buttons.
 */
#include "base/operator_picker.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {

// The sold-out text depends on the use. Where operators can be set, it appears only right after a
// purchase and asks for the operator to be chosen again.
OperatorPicker::OperatorPicker(Node& column, BaseFrame& frame, Use use,
                               std::function<void(Operator)> on_set)
    : frame_(frame),
      use_(use),
      showcase_(column),
      O_OperatorLines(column.Grid("", 4, theme::Tight)),
      set_(
          AddMainButton(column, "Set", "SET", [this, on_set] { on_set(Checking_OperatorNumber); })),
      unlock_(column, "アンロック",
              use == Use::Shop ? "アンロック済み" : "オペレーターを選び直すとSETできます",
              [this] { Unlock(); }),
      not_for_sale_(column.Row("NotForSale", theme::Gap).Height(theme::MainHeight)) {
  not_for_sale_.Justify(Align::Centre).Box(theme::Well.Rimmed(theme::Line, 2));
  not_for_sale_.Image("", "Icon/lock").Size(44).Tint(theme::Dim);
  not_for_sale_.Label("", theme::Body.In(theme::Dim), "拠点の女神と何度も話すと仲間になります")
      .OneLine();
  not_for_sale_.Hide();
  for (int who = 0; who < OperatorCount; ++who) AddPortrait(O_OperatorLines, Operator{who});
}

void OperatorPicker::AddPortrait(Node& row, Operator who) {
  auto& frame = row.Column(Cat("Operator", Code(who)), 4).Pad(theme::Tight, 12);
  frame.OnTap([this, who] { OperatorCheck(who); });
  frame.Image("", sprites::OperatorIcon(who)).Size(112);
  frame.Label("", theme::Small.Centred(), OperatorLabel(who)).OneLine();
  portraits_[who] = {&frame, &AddCornerLock(frame)};
}

void OperatorPicker::OperatorCheck(Operator who) {
  Checking_OperatorNumber = who;
  const bool unlocked = frame_.userData().Unlock_Operator[who];
  const bool arena = use_ == Use::Arena;
  showcase_.Present({
      .sprite = sprites::OperatorIcon(who),
      .name = OperatorLabel(who),
      .facts = arena ? "アリーナでの能力" : Cat("STAMINA ", DB::OperatorDungeonMAXStamina[who]),
      .description = (arena ? DB::OperatorArenaInfo : DB::OperatorDungeonInfo)[who],
      .locked = !unlocked,
  });

  const bool settable = unlocked && use_ != Use::Shop;
  set_.Show(settable);
  unlock_.Offer(price::Operator, unlocked);
  // An unlocked operator gets SET, or in the shop the sold-out note. A locked one gets its price
  // if it is for sale, and otherwise the row that tells how it is won. Offer is called first, so
  // that Hide has the last word.
  if (settable || !IsForSale(who)) unlock_.Hide();
  not_for_sale_.Show(!unlocked && !IsForSale(who));
  OperatorUI();
}

void OperatorPicker::OperatorUI() {
  for (int who = 0; who < OperatorCount; ++who) {
    const bool unlocked = frame_.userData().Unlock_Operator[who];
    // In the shop a portrait vanishes as soon as its operator is unlocked, while the showcase
    // above goes on showing the operator just bought.
    const bool for_sale = !unlocked && IsForSale(Operator{who});
    const auto& [frame, lock] = portraits_[who];
    frame->Show(use_ != Use::Shop || for_sale);  // a choice shows all, the locked ones covered
    ShowPick(*frame, *lock, Operator{who} == Checking_OperatorNumber, !unlocked);
  }
}

void OperatorPicker::Unlock() {
  frame_.Report(UnlockOperator(frame_.userData(), Checking_OperatorNumber),
                Message::OperatorUnlocked);
  OperatorCheck(Checking_OperatorNumber);
  // SET waits for another tap on the operator, so that a double tap on the price sets nobody.
  set_.Hide();
  // After a successful purchase OperatorCheck has hidden this button in favour of SET, so it is
  // offered again to show the sold-out text. After a failed one it shows the price as before.
  unlock_.Offer(price::Operator, frame_.userData().Unlock_Operator[Checking_OperatorNumber]);
}

}  // namespace happo
