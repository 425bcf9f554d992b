// The items of the current run, and what the current room has on offer.
#pragma once

#include "catalogue/db.h"
#include "savedata/slots.h"

namespace happo {

class Keys;

inline constexpr int OffersPerRoom = 3;

using ItemCounts = Slots<int, DB::DataArtifactCount>;  // by Item

struct ItemData {
  static constexpr int SummonCost = 1;  // in meat

  ItemCounts UserItem{};
  Slots<Item, OffersPerRoom> ChestItem{};
  Slots<EXTRAItem, OffersPerRoom> ChestEXTRAItem{};
  Slots<int, OffersPerRoom> LibraryNote{};

  bool Holds(Item item) const { return UserItem[item] > 0; }
  // Takes `count` of an item. With fewer held it takes none, and returns false: no count is ever
  // below 0.
  bool Spend(Item item, int count = 1);

  void ItemKeys(Keys& keys);
  void TempleKeys(Keys& keys);
  void LibraryKeys(Keys& keys);

  bool operator==(const ItemData&) const = default;
};

}  // namespace happo
