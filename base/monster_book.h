// The book, for looking only: the catalogue's monsters, those kept, and the items.
#pragma once

#include "base/catalogue_pages.h"
#include "base/item_picker.h"
#include "base/kept_list.h"
#include "frame/choice.h"

namespace happo {

class BookMonsterInfo;

class MonsterBook {
 public:
  MonsterBook(BaseFrame& frame, BookMonsterInfo& monster_info);

  void OpneMonstarList(std::function<void()> on_back);

 private:
  enum class Tab { Catalogue, Kept, Items };

  void ShowTab(Tab tab);

  BaseFrame& frame_;
  Node& screen_;
  Choice tabs_;
  Slots<Node*, 3> panels_;  // by Tab
  CataloguePages pages_;
  KeptList kept_;
  ItemPicker items_;
};

}  // namespace happo
