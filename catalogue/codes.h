// The codes that every part of the game shares. Their numbers are stored in saves and must not
// change.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

namespace happo {

// An empty slot or "none"; as a skill it is the normal attack, as a count of uses it is unlimited.
inline constexpr int EmptyMarker = 999;

// The stored number of a code.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int Code(Enum value) { return static_cast<int>(value); }

// Only crystals can be of no element.
enum class Element { Earth, Fire, Water, Light, Dark, None };
inline constexpr int ElementCount = 5;
inline constexpr std::array Elements{Element::Earth, Element::Fire, Element::Water, Element::Light,
                                     Element::Dark};

enum class MonsterFamily { Humanoid, Undead, Spirit, Beast, Dragon };
inline constexpr int FamilyCount = 5;

enum class Stat { HP, ATK, DEF, POW, SPD };
inline constexpr int StatCount = 5;
inline constexpr std::array Stats{Stat::HP, Stat::ATK, Stat::DEF, Stat::POW, Stat::SPD};

// How a skill is aimed. Party needs no target either: it marks the five skills that empower a side
// by element.
enum class SkillType { Enemy = 0, Ally = 1, NoTarget = 2, Party = 3, OtherAlly = 7, Passive = 8 };

// What the tactics take a skill for.
enum class SkillAutoCategory { Single, Random, All, Buff, Debuff, Heal, Passive };

// How a tactic picks its target within a side.
enum class AutoTargetRule {
  Left,
  Middle,
  Right,
  MostHP,
  LeastHP,
  Random,
  HighestLevel,
  LowestLevel,
  Self
};

enum class RoomKind {
  Battle,
  Rest,
  Chest,
  Summon,
  Fusion,
  Boss,
  Wall,
  Empty,
  Event,
  Temple,
  Library,
  Alchemy
};

// The values of Dungeon_Type.
enum class DungeonKind {
  None = 0,
  Normal = 1,
  Survival = 2,
  TimeAttack = 3,
  Rush = 4,
  Extra = 5,
  Arena = 100
};

// The values of Dungeon_Mode: the length of a time attack.
enum class TimeAttackMode { Floors3, Floors10, Floors25 };
inline constexpr int TimeAttackModeCount = 3;

constexpr int GoalFloor(TimeAttackMode mode) { return std::array{3, 10, 25}[Code(mode)]; }

enum class Operator {
  Adventure,
  Priest,
  Scout,
  Magic,
  Leader,
  Supporter,
  Megami,
  None = EmptyMarker
};
inline constexpr int OperatorCount = 7;

inline constexpr int TacticsCount = 20;

// Catalogue ranks reach 8; runes and fusion raise them as far as this.
inline constexpr int MaxRank = 12;

constexpr std::string_view ElementName(Element element) {
  constexpr std::array<std::string_view, ElementCount + 1> names{"地", "炎", "水",
                                                                 "光", "闇", "無"};
  return names[Code(element)];
}

constexpr std::string_view FamilyName(MonsterFamily family) {
  constexpr std::array<std::string_view, FamilyCount> names{"人型", "不死", "精霊", "獣", "竜"};
  return names[Code(family)];
}

constexpr std::string_view StatKeyword(Stat stat) {
  constexpr std::array<std::string_view, StatCount> names{"HP", "ATK", "DEF", "POW", "SPD"};
  return names[Code(stat)];
}

// The mode matters only to a time attack.
constexpr std::string_view DungeonLabel(DungeonKind kind, TimeAttackMode mode) {
  constexpr std::array<std::string_view, TimeAttackModeCount> time_attacks{
      "TIME ATTACK 3F", "TIME ATTACK 10F", "TIME ATTACK 25F"};
  const std::array<std::string_view, 6> names{
      "", "NORMAL", "SURVIVAL", time_attacks[Code(mode)], "RUSH", "EXTRA"};
  return kind == DungeonKind::Arena ? "ARENA" : names[Code(kind)];
}

constexpr std::string_view OperatorLabel(Operator who) {
  constexpr std::array<std::string_view, OperatorCount> names{
      "ADVENTURE", "PRIEST", "SCOUT", "MAGIC", "LEADER", "SUPPORTER", "MEGAMI"};
  return who == Operator::None ? std::string_view{} : names[Code(who)];
}

// The letters of a rank from 1 to MaxRank; empty for any other number.
constexpr std::string_view MonsterStatusRankToString(int rank) {
  constexpr std::array<std::string_view, MaxRank> letters{"F", "E",  "D",   "C", "B",  "A",
                                                          "S", "SS", "SSS", "X", "XX", "XXX"};
  return rank >= 1 && rank <= MaxRank ? letters[rank - 1] : std::string_view{};
}

}  // namespace happo
