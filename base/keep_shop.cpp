/*
 * Lays out two panes that work alike, one for slots and one for monsters per run, and fills them
 * from the user data. The constructor leaves the counts and explanations blank, so OpneAddKeepSlot
 * has to run before the page is of use. Both buy buttons end in Buy, which differs only in the
 * purchase function and the message it is given.
 */
#include "base/keep_shop.h"

#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr std::string_view KeepSlotInfoText =
    "ADD KEEP SLOTを押すことで\n継承モンスターを保存できる\nスロットを増やすことが出来ます\n"
    "※最大16スロット";
constexpr std::string_view KeepMonstertInfoText =
    "ADD KEEP MONSTERを押すことで\n一度に継承できる\nモンスターの数を増やすことが出来ます\n"
    "※最大3体";

}  // namespace

// The pane comes first because the other parts are added to it. The fixed height of the text keeps
// the button in place when the explanation gives way to the shorter sold-out line.
KeepShop::Ware::Ware(Node& column, std::string name, std::string_view icon, std::string_view action,
                     std::function<void()> on_buy)
    : pane(column.Column(std::move(name), theme::Gap).Grow().Box(theme::Pane).Pad(theme::Margin)),
      glyph(pane.Image("", icon).Grow().AtMost(200)),
      now(pane.Label("Now", theme::Title.In(theme::Gold).Centred()).OneLine()),
      info(pane.Label("Info", theme::Body.Centred()).Height(180)),
      buy(pane, action, "これ以上は増やせません", std::move(on_buy)) {}

void KeepShop::Ware::Offer(std::string_view count, std::string_view explanation, int cost,
                           bool sold_out) {
  glyph.Tint(sold_out ? theme::Dim : theme::Diamond);
  now.SetText(count);
  info.SetText(sold_out ? "スロット数は最大です" : explanation);
  buy.Offer(cost, sold_out);
}

KeepShop::KeepShop(Node& column, BaseFrame& frame)
    : frame_(frame),
      slot_(column, "Slot", "Icon/chest", "ADD KEEP SLOT",
            [this] { Buy(AddKeepSlot, Message::KeepSlotAdded); }),
      monster_(column, "Monster", "Icon/monster", "ADD KEEP MONSTER",
               [this] { Buy(AddKeepMonster, Message::KeepMonsterAdded); }) {}

void KeepShop::OpneAddKeepSlot() {
  const UserData& userData = frame_.userData();
  // The stored numbers count from 0, so 1 is added for display: a stored 15 reads as 16, the
  // maximum that the text names.
  slot_.Offer(Cat("NOW KEEP SLOT ", userData.IM_Unlock + 1), KeepSlotInfoText, price::KeepSlot,
              HasEveryKeepSlot(userData));
  monster_.Offer(Cat("NOW KEEP MONSTER", userData.IM_CanCountUnlock + 1), KeepMonstertInfoText,
                 price::KeepMonster, HasEveryKeepMonster(userData));
}

void KeepShop::Buy(Sale (*purchase)(UserData&), Message bought) {
  frame_.Report(purchase(frame_.userData()), bought);
  // Both panes are filled again whatever came of the purchase, so they show what the data now
  // holds.
  OpneAddKeepSlot();
}

}  // namespace happo
