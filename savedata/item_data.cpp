#include "savedata/item_data.h"

#include "savedata/keys.h"

namespace happo {

bool ItemData::Spend(Item item, int count) {
  if (UserItem[item] < count) return false;
  UserItem[item] -= count;
  return true;
}

void ItemData::ItemKeys(Keys& keys) {
  // An older game let summons run the meat into debt, which loads as none.
  keys.Numbers("UserItem", UserItem, allowed::Tally);
  keys.Numbers("ChestItem", ChestItem, allowed::Below(DB::DataArtifactCount));
}

void ItemData::TempleKeys(Keys& keys) {
  keys.Numbers("ChestEXTRAItem", ChestEXTRAItem, allowed::Below(EXTRAItemCount));
}

void ItemData::LibraryKeys(Keys& keys) {
  keys.Numbers("LibraryNote", LibraryNote, allowed::Below(DB::NoteTitle.size()));
}

}  // namespace happo
