/*
 * Describes each part of a monster as a set of keys with the range each may hold, and hands them
 * to `Keys` to save or load. Callers pass a whole monster and choose the parts to store: the
 * roster uses all four, the kept slots the nature and the bonuses. `Key` spells the names, and a
 * changed spelling would leave the saved value unread.
 */
#include "savedata/monster_keys.h"

#include <cctype>
#include <limits>

namespace happo {
namespace {

constexpr Slots<std::string_view, StatCount> StatNames{"maxhp", "atk", "def", "pow", "spd"};
// Only the first name differs: an added rank is stored under "AddRank_hp", a bonus under
// "bonus_maxhp".
constexpr Slots<std::string_view, StatCount> RankNames{"hp", "atk", "def", "pow", "spd"};
constexpr std::string_view SkillCountName = "SkillCount";

constexpr Allowed AnyLevel = allowed::Count(MaxLevel);  // a mirror's copy can be of level 0
constexpr Allowed AnyDNA{.max = DNACount - 1, .fallback = EmptyMarker};
constexpr Allowed AnyStat = allowed::Count(std::numeric_limits<int>::max());
// A negative HP loads as 1, since 0 would cost a survival run a life; a stored 0 is a fallen
// monster.
constexpr Allowed AnyHP{.min = 1, .max = AnyStat.max, .fallback = 0, .clamps = true};

}  // namespace

void MonsterKeys::Nature(Monster& monster) {
  keys_.Number(Key("id"), monster.ID, allowed::MonsterID);
  keys_.Number(Key("level"), monster.LEVEL, AnyLevel);
  keys_.Number(Key(SkillCountName), monster.SkillCount, allowed::SkillCount);
  for (int place = 0; place < SkillPlaces; ++place) {
    keys_.Number(Key(Cat("skill_", place)), monster.SKILL[place], allowed::SkillID);
  }
  for (int place = 0; place < DNAPlaces; ++place) {
    keys_.Number(Key(Cat("dna_", place)), monster.DNA[place], AnyDNA);
  }
}

void MonsterKeys::Strength(Monster& monster) {
  keys_.Number(Key("hp"), monster.HP, AnyHP);
  for (Stat stat : Stats) keys_.Number(Key(StatNames[stat]), monster.stats[stat], AnyStat);
}

void MonsterKeys::Bonuses(Monster& monster) {
  for (Stat stat : Stats) {
    keys_.Number(Key(Cat("bonus_", StatNames[stat])), monster.BONUS[stat], allowed::Tally);
  }
}

void MonsterKeys::AddedRanks(Monster& monster) {
  for (Stat stat : Stats) {
    keys_.Number(Key(Cat("AddRank_", RankNames[stat])), monster.AddRank[stat], allowed::Tally);
  }
}

// DNA place 5 of slot 3 gives "UM_dna_5_3" when numbered. Capitals gives "IM_DNA_5" with no slot
// number, so only one slot per prefix can use it, and SkillCount keeps its mixed case.
std::string MonsterKeys::Key(std::string_view attribute) const {
  if (spelling_ == Spelling::Numbered) return Cat(prefix_, attribute, '_', slot_);
  std::string key = Cat(prefix_, attribute);
  if (attribute == SkillCountName) return key;
  for (char& letter : key) letter = static_cast<char>(std::toupper(letter));
  return key;
}

}  // namespace happo
