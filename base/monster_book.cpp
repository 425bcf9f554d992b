/*
 * Puts three lists, each in a panel of its own, behind tabs that show one at a time. Each opening
 * refreshes all three, so changes made elsewhere since the last visit appear, and starts on the
 * catalogue.
 */
#include "base/monster_book.h"

#include "base/rules/summons.h"
#include "monsters/book_monster_info.h"
#include "savedata/user_data.h"

namespace happo {

// The panels are made before the lists that fill them. Tabs and panels must both keep the order of
// Tab, because a tab's number is cast to it and then picks the panel.
MonsterBook::MonsterBook(BaseFrame& frame, BookMonsterInfo& monster_info)
    : frame_(frame),
      screen_(frame.AddScreen("Book")),
      tabs_(screen_, "Tabs", {{"Catalogue", "モンスター"}, {"Kept", "継承"}, {"Items", "アイテム"}},
            [this](int tab) { ShowTab(Tab{tab}); }),
      panels_{&AddPanel(screen_, "Catalogue"), &AddPanel(screen_, "Kept"),
              &AddPanel(screen_, "Items")},
      pages_(*panels_[Tab::Catalogue], frame.services(),
             [&monster_info](int kind) { monster_info.OpneInfo(kind); }),
      kept_(*panels_[Tab::Kept], frame.userData(),
            [&monster_info](int slot) { monster_info.OpneIMInfo(slot); }),
      items_(*panels_[Tab::Items], frame, ItemPicker::Use::Book) {}

void MonsterBook::OpneMonstarList(std::function<void()> on_back) {
  // Counted from the locked ones: with 7 locked out of 50, the title would end in 43 / 50.
  const int owned = CatalogueMonsterCount - SummonPool{}.CountLocked(frame_.userData());
  frame_.CallScreen(screen_, Cat("図鑑  ", owned, " / ", CatalogueMonsterCount),
                    std::move(on_back));
  pages_.Opne();
  kept_.OpneIMMonstarList();
  items_.Opne(Item::Meat);
  tabs_.Light(Code(Tab::Catalogue));
  ShowTab(Tab::Catalogue);
}

void MonsterBook::ShowTab(Tab tab) {
  for (Node* panel : panels_) panel->Show(panel == panels_[tab]);
}

}  // namespace happo
