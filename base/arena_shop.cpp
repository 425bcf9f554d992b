/*
 * Shows one arena expansion at a time and sells it after a confirming question. Both pages are
 * built in advance, and CheckingShopArenaContents says which one the pager, the buy button, the
 * question and the sale refer to. OpneShopArenaContents has to run before the shop is seen, since
 * it picks the first page and sets the button. A purchase ends by drawing the same page again.
 */
#include "base/arena_shop.h"

#include "catalogue/sprites.h"
#include "platform/rules/numbers.h"
#include "savedata/arena_data.h"

namespace happo {
namespace {

struct Goods {
  std::string_view name, title, description, question;
};

// Indexed by ArenaExpansion, so the entries must keep that enum's order. The questions spell the
// price out, while the button shows price::ArenaExpansion, so a new price has to be entered in
// both places.
constexpr Slots<Goods, ArenaExpansionCount> Expansions{
    Goods{"Decks", "DECK拡張 + 2", "アリーナのデッキを2つ追加します\n合計3つを使い分けられます",
          "73000ダイアを消費して\n [ DECK拡張 + 2 ] \nを購入しますか？"},
    Goods{"Icons", "ICON拡張Ⅰ", "アリーナのプロフィールに使える\n12種類のアイコンを追加します",
          "73000ダイアを消費して\n [ ICON拡張Ⅰ]\nを購入しますか？"},
};

void DisplayDecks(Node& window) {
  window.Image("", "Reveal/rays").Tint(theme::Line);
  auto& decks = window.Row("", theme::Margin).Centre();
  for (int deck = 0; deck < 2; ++deck) {
    auto& card = decks.Stack().Size(280, 400).Box(theme::Card.Rimmed(theme::Gold, 3));
    card.Image("", "Icon/deck").Size(180).Tint(theme::Gold);
  }
}

void DisplayIcons(Node& window) {
  auto& grid = window.Grid("", 4, theme::Gap).Anchor(Align::Fill, Align::Centre);
  // Starts at FreeIconCount, so the icons numbered below it are left out of the picture of what is
  // for sale.
  for (int icon = FreeIconCount; icon < ArenaIconCount; ++icon)
    grid.Image("", sprites::ArenaIcon(icon)).Aspect(1);
}

}  // namespace

// Pages, pager and buy button join the column in the order the header declares the members, not
// the order written here. The pages themselves are added in the body, when pages_ and
// ShopArenaContents are ready.
ArenaShop::ArenaShop(Node& column, BaseFrame& frame)
    : frame_(frame),
      pages_(column.Stack().Grow().Box(theme::Pane).Pad(40)),
      pager_(column, ArenaExpansionCount, [this](int step) { SwitchArenaShopContents(step); }),
      buy_(column, "購入", "購入済み", [this] { OpneBuyArenaShopContents(); }),
      ArenaShopBuyCheck(frame.services(), "ArenaShopBuyCheck", "購入する") {
  DisplayDecks(AddPage(ArenaExpansion::Decks));
  DisplayIcons(AddPage(ArenaExpansion::Icons));
}

// Returns the room for the goods' picture.
Node& ArenaShop::AddPage(ArenaExpansion expansion) {
  const Goods& goods = Expansions[expansion];
  auto& page = pages_.Column(std::string(goods.name), theme::Margin);
  ShopArenaContents[expansion] = &page;
  page.Label("Name", theme::Display.Sized(56), goods.title).OneLine();
  // Added between title and description, so what the caller later puts in it stands between the
  // two.
  auto& window = page.Stack().Grow();
  page.Label("Description", theme::Body.Centred(), goods.description);
  return window;
}

void ArenaShop::OpneShopArenaContents() {
  CheckingShopArenaContents = ArenaExpansion::Decks;
  SwitchArenaShopContents(0);
}

void ArenaShop::SwitchArenaShopContents(int Num) {
  // A step of 0 redraws the current page. With two pages, a step of 1 from page 1 makes 2, which
  // wraps to page 0.
  const int page = Wrap(Code(CheckingShopArenaContents) + Num, ArenaExpansionCount);
  CheckingShopArenaContents = ArenaExpansion{page};
  for (Node* other : ShopArenaContents) other->Show(other == ShopArenaContents[page]);
  pager_.ShowPage(page);
  buy_.Offer(price::ArenaExpansion, Owns(frame_.userData(), CheckingShopArenaContents));
}

void ArenaShop::OpneBuyArenaShopContents() {
  // Buy reads the current page when it is confirmed, not when the question is asked, so the page
  // must stay the same in between.
  ArenaShopBuyCheck.Ask(Expansions[CheckingShopArenaContents].question, [this] { Buy(); });
}

void ArenaShop::Buy() {
  frame_.Report(BuyArenaShopContents(frame_.userData(), CheckingShopArenaContents),
                Message::Purchased, Message::NotEnoughDia);
  // Draws the page again so that the button is offered anew from the ownership after the sale.
  SwitchArenaShopContents(0);
}

}  // namespace happo
