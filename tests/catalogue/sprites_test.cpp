/*
 * Checks that each number the game can turn into a sprite name has a picture in the baked index.
 * The sprite functions only build names, so a missing picture would not show up when compiling.
 */
#include "catalogue/sprites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "catalogue/db.h"

namespace happo {
namespace {

std::set<std::string> BakedSprites() {
  std::ifstream index(HAPPO_PICTURE_INDEX);
  std::set<std::string> names;
  // The name ends at the first space. A line without one is taken whole, because substr accepts
  // npos as a length.
  for (std::string line; std::getline(index, line);) names.insert(line.substr(0, line.find(' ')));
  return names;
}

TEST(Sprites, EveryNumberHasItsPicture) {
  const std::set<std::string> baked = BakedSprites();
  // An index that cannot be opened also gives an empty set, and stopping here spares a failure for
  // each sprite.
  ASSERT_FALSE(baked.empty()) << HAPPO_PICTURE_INDEX;
  const auto expect = [&](const std::string& name) { EXPECT_TRUE(baked.contains(name)) << name; };

  using namespace sprites;
  for (int id : MonsterIDs) {
    expect(MonsterImage(id));
    expect(MonsterSortIcon(id));
  }
  // An empty place has an icon too, although EmptyMarker is no monster's id.
  expect(MonsterSortIcon(EmptyMarker));
  for (int id : SkillIDs) expect(SkillIcon(id));
  for (int id : {OperatorHealIcon, StunProtectionIcon, WeaknessProtectionIcon, StatLockIcon})
    expect(SkillIcon(id));
  for (int item : DB::ItemName.keys()) expect(ItemIcon(item));
  for (int item : DB::EXTRAItemName.keys()) expect(EXTRAItemIcon(item));
  for (int type : DB::CrystalTypeName.keys()) {
    expect(CrystalIcon(Element{type}));
    expect(ElementIcon(Element{type}));
    // Crystals share the numbering of the monster icons, each at a base number plus its type.
    expect(MonsterSortIcon(PlayerCrystalIcon + type));
  }
  for (Element floor : Elements) expect(MonsterSortIcon(EnemyCrystalIcon + Code(floor)));
  for (int i = 0; i < FamilyCount; ++i) expect(FamilyIcon(MonsterFamily{i}));
  for (int i = 0; i < OperatorCount; ++i) expect(OperatorIcon(i));
  for (int i = 0; i < ConditionCount; ++i) expect(ConditionIcon(Condition{i}));
  for (int i = 0; i < ArenaIconCount; ++i) expect(ArenaIcon(i));
  // The bound is the enumerator itself, so a room kind numbered above Alchemy would go unchecked
  // until this line changes. The same goes for Boss below.
  for (int i = 0; i <= Code(RoomKind::Alchemy); ++i) expect(RoomIcon(RoomKind{i}));
  for (int i = 0; i <= Code(MiniMapCell::Boss); ++i) expect(MiniMapIcon(MiniMapCell{i}));
}

}  // namespace
}  // namespace happo
