/*
 * Keeps the crystals as parallel columns, one per property, while callers handle a whole Crystal.
 * PairCells matches the cells of a slot with the fields of a Crystal; HeldCrystal and
 * SetHeldCrystal pass it opposite copy directions. CrystalKeys ties the filled slots to the save.
 */
#include "savedata/crystal_data.h"

#include "savedata/columns.h"
#include "savedata/keys.h"

namespace happo {
namespace {

constexpr Allowed AnyType{.max = Code(Element::None), .fallback = Code(Element::None)};
constexpr Allowed AnyEffect{.max = Code(SupportSkill::DarkWeakness), .fallback = EmptyMarker};
constexpr Allowed AnyPercentage = allowed::Around(10'000);

void PairCells(auto& crystals, int slot, auto& crystal, auto pair) {
  pair(crystals.UAM_Type[slot], crystal.Type);
  pair(crystals.UAM_SkillCount[slot], crystal.SkillCount);
  PairPlaces(crystals.UAM_SKILL, slot, crystal.SKILL, pair);
  PairPlaces(crystals.UAM_SKILL_Amount, slot, crystal.Amount, pair);
}

}  // namespace

Crystal CrystalData::HeldCrystal(int slot) const {
  Crystal crystal;
  PairCells(*this, slot, crystal, ReadCell);
  return crystal;
}

void CrystalData::SetHeldCrystal(int slot, const Crystal& crystal) {
  PairCells(*this, slot, crystal, WriteCell);
}

void CrystalData::CrystalKeys(Keys& keys) {
  // The count goes first: on loading, it bounds both SortieUAM and the loop below.
  keys.Number("UAM_Count", UAM_Count, allowed::Count(DB::UAM_MaxCount));
  // With no crystals, an absent key would choose the first.
  keys.Number("SortieUAM", SortieUAM, {.max = UAM_Count - 1, .fallback = EmptyMarker});
  // Slots from UAM_Count up are neither written nor read.
  for (int slot = 0; slot < UAM_Count; ++slot) {
    keys.Number(Cat("UAM_Type_", slot), UAM_Type[slot], AnyType);
    keys.Number(Cat("UAM_SkillCount_", slot), UAM_SkillCount[slot], allowed::Count(CrystalPlaces));
    for (int place = 0; place < CrystalPlaces; ++place) {
      // Place 2 of slot 7 is UAM_skill_2_7, but its amount is UAM_skill_2_amount7, with no
      // underscore before the slot.
      keys.Number(Cat("UAM_skill_", place, '_', slot), UAM_SKILL[place][slot], AnyEffect);
      keys.Number(Cat("UAM_skill_", place, "_amount", slot), UAM_SKILL_Amount[place][slot],
                  AnyPercentage);
    }
  }
}

}  // namespace happo
