/*
 * Refills the lottery weight tables and finds where the greatest or least value of a list stands.
 * The DB constructor runs AllDicSet, so a new DB starts with its tables filled. Each refill
 * assigns a whole new table, which drops whatever weights a caller had set.
 */
#include "catalogue/db.h"

#include <algorithm>

namespace happo {
namespace {

// A prefix, so MonsterIDs must list the catalogue kinds first.
constexpr auto CatalogueMonsterIDs = std::span(MonsterIDs).first(CatalogueMonsterCount);

}  // namespace

void DB::AllDicSet() {
  Dic_MonsterRare();
  Dic_DNARare();
  Dic_ItemRare();
  Dic_EXTRAItemRare();
  Dic_RoomRare();
  Dic_NoteRare();
  Dic_MonsterLoteNull();
  Dic_SkillLoteNull();
  Dic_DNALoteNull();
}

void DB::Dic_MonsterRare() { MonsterRare = WeightTable(MonsterRarity); }
void DB::Dic_MonsterLoteNull() { MonsterLoteNull = WeightTable(CatalogueMonsterIDs, 0); }
void DB::Dic_SkillLoteNull() { SkillLoteNull = WeightTable(MonsterIDs, 0); }
// Wider than it need be: only the keys below DNACount are ever given weight.
void DB::Dic_DNALoteNull() { DNALoteNull = WeightTable(CatalogueMonsterIDs, 0); }

// Ties go to the first: {3, 7, 7} gives 1. An empty list gives 0, which is no valid index.
int DB::GetMax(std::span<const int> values) {
  return static_cast<int>(std::ranges::max_element(values) - values.begin());
}

int DB::GetMin(std::span<const int> values) {
  return static_cast<int>(std::ranges::min_element(values) - values.begin());
}

}  // namespace happo
