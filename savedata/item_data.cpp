#include "savedata/item_data.h"

#include "savedata/keys.h"

namespace happo {

void ItemData::ItemKeys(Keys& keys) {
  // Summons can run the meat into debt.
  keys.Number("UserItem_0", UserItem[Item::Meat], allowed::Around(allowed::Tally.max));
  keys.Numbers("UserItem", UserItem, allowed::Tally, Code(Item::Potion));
  keys.Numbers("ChestItem", ChestItem, allowed::Below(DB::DataArtifactCount));
}

void ItemData::TempleKeys(Keys& keys) {
  keys.Numbers("ChestEXTRAItem", ChestEXTRAItem, allowed::Below(EXTRAItemCount));
}

void ItemData::LibraryKeys(Keys& keys) {
  keys.Numbers("LibraryNote", LibraryNote, allowed::Below(DB::NoteTitle.size()));
}

}  // namespace happo
