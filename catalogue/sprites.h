// The names of the game's pictures, as "Atlas/name".
#pragma once

#include <string>

#include "catalogue/codes.h"
#include "catalogue/conditions.h"
#include "catalogue/table.h"

namespace happo {

enum class MiniMapCell { Unvisited, Party, Wall, Done, Boss };

// A crystal acts in the battle log under a monster icon: this number plus the crystal's Element.
inline constexpr int PlayerCrystalIcon = 10000;
inline constexpr int EnemyCrystalIcon = 10006;

// Skill icons for what the arena's operators do: the priest, the scout, the mage and the goddess.
inline constexpr int OperatorHealIcon = 90001;
inline constexpr int StunProtectionIcon = 90002;
inline constexpr int WeaknessProtectionIcon = 90003;
inline constexpr int StatLockIcon = 90006;

inline constexpr int ArenaIconCount = 15;

namespace sprites {

// Named by the number padded to three digits: "SkillIcon/007".
std::string MonsterSortIcon(int monster);  // also EmptyMarker and the crystal icons
std::string SkillIcon(int skill);          // also the operators' icons
std::string ItemIcon(TableKey item);

// Named by the plain number: "MonsterImage/7".
std::string MonsterImage(int monster);
std::string EXTRAItemIcon(TableKey item);
std::string ArenaIcon(int icon);
std::string OperatorIcon(TableKey who);
std::string RoomIcon(RoomKind room);
std::string MiniMapIcon(MiniMapCell cell);
std::string ConditionIcon(Condition condition);
std::string ElementIcon(Element element);
std::string FamilyIcon(MonsterFamily family);
std::string CrystalIcon(Element type);

}  // namespace sprites
}  // namespace happo
