/*
 * Builds the "Atlas/name" strings by joining a fixed prefix to a number or to the result of
 * Code(). Three atlases pad the number to three digits and the others take it as it stands, so a
 * picture is found only if its atlas follows the same style.
 */
#include "catalogue/sprites.h"

#include "platform/rules/strings.h"

namespace happo::sprites {
namespace {

// The padding goes by size: 7 becomes "007", 42 becomes "042" and 123 stays as it is. Longer
// numbers pass unchanged too, so PlayerCrystalIcon gives "MonsterSortIcon/10000".
std::string ZeroFilled(int id) { return Cat(id < 10 ? "00" : id < 100 ? "0" : "", id); }

}  // namespace

std::string MonsterSortIcon(int monster) { return Cat("MonsterSortIcon/", ZeroFilled(monster)); }
std::string SkillIcon(int skill) { return Cat("SkillIcon/", ZeroFilled(skill)); }
std::string ItemIcon(TableKey item) { return Cat("ItemIcon/", ZeroFilled(item.value)); }

std::string MonsterImage(int monster) { return Cat("MonsterImage/", monster); }
std::string EXTRAItemIcon(TableKey item) { return Cat("EXTRAItemIcon/", item.value); }
std::string ArenaIcon(int icon) { return Cat("ArenaIcon/", icon); }
std::string OperatorIcon(TableKey who) { return Cat("Operator/", who.value); }
std::string RoomIcon(RoomKind room) { return Cat("RoomIcon/", Code(room)); }
std::string MiniMapIcon(MiniMapCell cell) { return Cat("MiniMapIcon/", Code(cell)); }
std::string ConditionIcon(Condition condition) { return Cat("ConditionIcon/", Code(condition)); }
std::string ElementIcon(Element element) { return Cat("Element/", Code(element)); }
std::string FamilyIcon(MonsterFamily family) { return Cat("Family/", Code(family)); }

std::string CrystalIcon(Element type) { return Cat("Crystal/", Code(type)); }

}  // namespace happo::sprites
