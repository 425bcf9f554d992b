/*
 * Sells soldier's tactics for diamonds from a list of them. A tap goes to UnlockTacticsCheck,
 * which asks for consent, and then to Unlock, which buys, reopens the list and reports.
 */
#include "base/tactics_shop.h"

#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {

TacticsShop::TacticsShop(BaseFrame& frame)
    : frame_(frame),
      O_TacticsListPanel(frame.services()),
      O_UnlocktacticsCheck(frame.services(), "UnlockTacticsCheck", "アンロック") {
  auto& offer = O_TacticsListPanel.note().Row("", theme::Gap).Justify(Align::Centre);
  offer.Label("", theme::Body.In(theme::Dim), "1つにつき");
  AddDia(offer, "Price").SetText(Cat(price::Tactic));
}

void TacticsShop::OpneTacticsList() {
  O_TacticsListPanel.OpneToUnlock([this](int TacticsID) { UnlockTacticsCheck(TacticsID); });
}

void TacticsShop::UnlockTacticsCheck(int TacticsID) {
  // Turned away before the question, so the player isn't asked to confirm a price beyond their
  // diamonds. A balance equal to the price passes.
  if (frame_.userData().UserDia < price::Tactic) return frame_.MassagePopUp(Message::NotEnoughDia);
  O_UnlocktacticsCheck.Ask(Cat(price::Tactic, "ダイアを消費して\n戦術「",
                               DB::AutoSetting_Name[TacticsID], "」を\nアンロックしますか？"),
                           [this, TacticsID] { Unlock(TacticsID); });
}

void TacticsShop::Unlock(int TacticsID) {
  const Sale sale = UnlockTactics(frame_.userData(), TacticsID);
  OpneTacticsList();
  frame_.Report(sale, Message::TacticUnlocked, Message::NotEnoughDia);
}

}  // namespace happo
