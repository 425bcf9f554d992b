// The alchemy crystals that the player holds.
#pragma once

#include "catalogue/db.h"
#include "savedata/slots.h"

namespace happo {

class Keys;

inline constexpr int CrystalPlaces = 11;

// One whole crystal as a plain value.
struct Crystal {
  Element Type = Element::None;
  int SkillCount = 0;
  Slots<SupportSkill, CrystalPlaces> SKILL =
      Slots<SupportSkill, CrystalPlaces>::Filled(SupportSkill::None);
  Slots<int, CrystalPlaces> Amount{};

  bool operator==(const Crystal&) const = default;
};

struct CrystalData {
  int UAM_Count = 0;  // the crystals fill the slots below this
  int SortieUAM = 0;  // the slot taken into battle, or EmptyMarker
  Slots<Element, DB::UAM_MaxCount> UAM_Type{};
  Slots<int, DB::UAM_MaxCount> UAM_SkillCount{};
  Columns<SupportSkill, CrystalPlaces, DB::UAM_MaxCount> UAM_SKILL{};
  Columns<int, CrystalPlaces, DB::UAM_MaxCount> UAM_SKILL_Amount{};

  Crystal HeldCrystal(int slot) const;
  void SetHeldCrystal(int slot, const Crystal& crystal);

  void CrystalKeys(Keys& keys);

  bool operator==(const CrystalData&) const = default;
};

}  // namespace happo
