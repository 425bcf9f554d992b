/*
 * Fills one card in one of three ways: as an entry in the item list, as an offer, or as an extra
 * item. Each way sets the picture, the texts, the locked look and the action button afresh, so a
 * card can be reused for another item. The three share the helpers at the end, where an empty
 * action text means no button.
 */
#include "monsters/item_panel_prefab.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"

namespace happo {

ItemPanelPrefab::ItemPanelPrefab(Node& column, std::string name, std::function<void()> on_action)
    : card_(column.Column(std::move(name), theme::Gap).Box(theme::Pane).Pad(theme::Margin)) {
  auto& head = card_.Row("", theme::Margin);
  icon_ = &head.Image("Picture").Size(128);
  O_LockPanel = &AddLock(*icon_).Hide();
  auto& titles = head.Column("", theme::Tight).Grow().Justify(Align::Centre);
  T_ChestItemNameText = &titles.Label("Name", theme::Heading).OneLine();
  T_ChestItemCountText = &titles.Label("Count", theme::Body.In(theme::Gold)).OneLine();
  action_ = &head.Button("Action", "", theme::Primary, std::move(on_action)).Size(220, 104).Hide();
  T_ChestItemInfoText = &card_.Label("Info", theme::Body.Sized(28));
}

void ItemPanelPrefab::InstantItemData(const ItemData& items, Item item) {
  ShowItem(items, item);
  SetLocked(!items.Holds(item));
  // Meat that has run out gets the empty text too, so the button goes with the last piece.
  ShowAction(item == Item::Meat && items.Holds(item) ? "使う" : "");
}

void ItemPanelPrefab::InstantChestItemData(const ItemData& items, Item item) {
  ShowItem(items, item);
  // Holds is not asked here, so an offer is shown in full even if the player has none of it.
  SetLocked(false);
  ShowAction("もらう");
}

void ItemPanelPrefab::InstantEXTRAItemData(EXTRAItem item) {
  icon_->SetSprite(sprites::EXTRAItemIcon(item));
  T_ChestItemNameText->SetText(DB::EXTRAItemName[item]);
  T_ChestItemInfoText->SetText(DB::EXTRAItemInfo[item]);
  // ShowItem shows the label again, so a card can go back to an ordinary item.
  T_ChestItemCountText->Hide();
  SetLocked(false);
  ShowAction("使う");
}

void ItemPanelPrefab::ShowItem(const ItemData& items, Item item) {
  icon_->SetSprite(sprites::ItemIcon(item));
  T_ChestItemNameText->SetText(DB::ItemInfoName[item]);
  T_ChestItemInfoText->SetText(DB::ItemInfo[item]);
  // The code equal to DataItemcount is already an artifact; only codes below it show a number from
  // UserItem.
  const bool artifact = Code(item) >= DB::DataItemcount;
  T_ChestItemCountText->SetText(artifact ? "遺物" : Cat("所持 : ", items.UserItem[item])).Show();
}

void ItemPanelPrefab::ShowAction(std::string_view text) {
  action_->SetText(text).Show(!text.empty());
}

// The description stays readable, so the player knows what is worth finding.
void ItemPanelPrefab::SetLocked(bool locked) {
  O_LockPanel->Show(locked);
  T_ChestItemNameText->SetColor(locked ? theme::Dim : theme::Ink);
  T_ChestItemInfoText->SetColor(locked ? theme::Dim : theme::Ink);
  T_ChestItemCountText->SetColor(locked ? theme::Dim : theme::Gold);
}

}  // namespace happo
