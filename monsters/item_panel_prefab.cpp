#include "monsters/item_panel_prefab.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "savedata/new_run.h"

namespace happo {
namespace {

constexpr float IconSide = 128;

bool IsConsumable(Item item) { return Code(item) < DB::DataItemcount; }

}  // namespace

ItemPanelPrefab::ItemPanelPrefab(Node& column, std::string name, std::function<void()> on_action)
    : card_(column.Column(std::move(name), theme::Gap).Box(theme::Pane).Pad(theme::Margin)) {
  auto& head = card_.Row("", theme::Margin);
  icon_ = &head.Image("Picture").Size(IconSide);
  O_LockPanel = &AddLock(*icon_).Hide();
  auto& titles = head.Column("", theme::Tight).Grow().Justify(Align::Centre);
  T_ChestItemNameText = &titles.Label("Name", theme::Heading).OneLine();
  T_ChestItemCountText = &titles.Label("Count", theme::Body.In(theme::Gold)).OneLine();
  action_ = &head.Button("Action", "", theme::Primary, std::move(on_action)).Size(220, 104).Hide();
  T_ChestItemInfoText = &card_.Label("Info", theme::Body.Sized(28));
}

void ItemPanelPrefab::InstantItemData(const ItemData& items, Item item) {
  ShowItem(item, Cat("所持 : ", items.UserItem[item]));
  SetLocked(!items.Holds(item));
  ShowAction(item == Item::Meat && items.Holds(item) ? "使う" : "");
}

void ItemPanelPrefab::InstantChestItemData(const ItemData& items, Item item) {
  ShowItem(item, Cat("所持 : ", items.UserItem[item]));
  SetLocked(false);
  ShowAction("もらう");
}

void ItemPanelPrefab::InstantEXTRAItemData(EXTRAItem item) {
  icon_->SetSprite(sprites::EXTRAItemIcon(item));
  T_ChestItemNameText->SetText(DB::EXTRAItemName[item]);
  T_ChestItemInfoText->SetText(DB::EXTRAItemInfo[item]);
  T_ChestItemCountText->Hide();
  SetLocked(false);
  ShowAction("使う");
}

void ItemPanelPrefab::OpneItemData(const ProgressData& progress, Item item) {
  ShowItem(item, IsConsumable(item) ? Cat("初期所持 : ", StartingSupplies[item], "個") : "");
  SetLocked(!progress.Unlock_Item[item]);
  ShowAction("");
}

void ItemPanelPrefab::ShowItem(Item item, std::string_view count_if_consumable) {
  icon_->SetSprite(sprites::ItemIcon(item));
  T_ChestItemNameText->SetText(DB::ItemInfoName[item]);
  T_ChestItemInfoText->SetText(DB::ItemInfo[item]);
  T_ChestItemCountText->SetText(IsConsumable(item) ? count_if_consumable : "遺物").Show();
}

void ItemPanelPrefab::ShowAction(std::string_view text) {
  action_->SetText(text).Show(!text.empty());
}

// The description stays readable, so the player knows what is worth finding or buying.
void ItemPanelPrefab::SetLocked(bool locked) {
  O_LockPanel->Show(locked);
  T_ChestItemNameText->SetColor(locked ? theme::Dim : theme::Ink);
  T_ChestItemInfoText->SetColor(locked ? theme::Dim : theme::Ink);
  T_ChestItemCountText->SetColor(locked ? theme::Dim : theme::Gold);
}

ItemTile::ItemTile(Node& grid, std::string name, std::function<void()> on_tap)
    : card_(grid.Column(std::move(name), theme::Tight).OnTap(std::move(on_tap))),
      icon_(card_.Image("Picture").Size(IconSide)),
      O_LockImage(AddLock(icon_).Hide()),
      name_(card_.Label("Name", theme::Small.Centred()).Height(72)) {
  card_.Box(theme::Card).Pad({theme::Gap, theme::Tight, theme::Tight, theme::Tight});
}

void ItemTile::Start_InstantItemData(const ProgressData& progress, Item item) {
  const bool locked = !progress.Unlock_Item[item];
  icon_.SetSprite(sprites::ItemIcon(item));
  O_LockImage.Show(locked);
  name_.SetText(DB::ItemName[item]).SetColor(locked ? theme::Dim : theme::Ink);
}

}  // namespace happo
