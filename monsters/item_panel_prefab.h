// An item as a card with its description, and as a tile in the base's lists.
#pragma once

#include "platform/widgets.h"
#include "savedata/player_state.h"

namespace happo {

class ItemPanelPrefab {
 public:
  // `on_action` is the card's button, named "Action": it uses the meat, or takes an offer.
  ItemPanelPrefab(Node& column, std::string name, std::function<void()> on_action = nullptr);

  // In the dungeon's item list. Only meat has the button.
  void InstantItemData(const ItemData& items, Item item);
  // On offer in a chest, and in a temple.
  void InstantChestItemData(const ItemData& items, Item item);
  void InstantEXTRAItemData(EXTRAItem item);
  // At the base, with what a run would start with. It has no button, and chooses nothing.
  void OpneItemData(const ProgressData& progress, Item item);

  Node& node() const { return card_; }

 private:
  void ShowItem(Item item, std::string_view count_if_consumable);
  void ShowAction(std::string_view text);
  void SetLocked(bool locked);

  Node& card_;
  Image* icon_;
  Node* O_LockPanel;
  Label *T_ChestItemNameText, *T_ChestItemCountText, *T_ChestItemInfoText;
  Button* action_;
};

class ItemTile {
 public:
  ItemTile(Node& grid, std::string name, std::function<void()> on_tap);

  void Start_InstantItemData(const ProgressData& progress, Item item);
  void SetChosen(bool chosen) { card_.Box(chosen ? theme::Chosen : theme::Card); }

  Node& node() const { return card_; }

 private:
  Node& card_;
  Image& icon_;
  Node& O_LockImage;
  Label& name_;
};

}  // namespace happo
