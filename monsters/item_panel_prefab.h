// An item of a run as a card, with its description.
#pragma once

#include "platform/widgets.h"
#include "savedata/item_data.h"

namespace happo {

class ItemPanelPrefab {
 public:
  // `on_action` is the card's button, named "Action": it uses the meat, or takes an offer.
  ItemPanelPrefab(Node& column, std::string name, std::function<void()> on_action);

  // In the dungeon's item list. Only meat has the button.
  void InstantItemData(const ItemData& items, Item item);
  // On offer in a chest, and in a temple.
  void InstantChestItemData(const ItemData& items, Item item);
  void InstantEXTRAItemData(EXTRAItem item);

  Node& node() const { return card_; }

 private:
  void ShowItem(const ItemData& items, Item item);
  void ShowAction(std::string_view text);
  void SetLocked(bool locked);

  Node& card_;
  Image* icon_;
  Node* O_LockPanel;
  Label *T_ChestItemNameText, *T_ChestItemCountText, *T_ChestItemInfoText;
  Button* action_;
};

}  // namespace happo
