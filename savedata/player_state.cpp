/*
 * Joins the families of saved data where one needs another: the items and the operator feed the
 * roster's capacity and stats, and the kept monsters feed the arena. Results are stored in the
 * state and stay as computed until they are worked out again. The items and the operator must
 * therefore be settled before the capacity is set and monsters are enlisted.
 */
#include "savedata/player_state.h"

#include "savedata/stat_formulas.h"

namespace happo {
namespace {

constexpr int BaseCapacity = 15;
constexpr int ExtraCapacity = 5;

}  // namespace

// Starts again from 15 on each call, so repeated calls do not add up; all three extras together
// give 30. `RosterKeys` covers just this many slots.
void PlayerState::Set_UM_MAXCOUNT() {
  UM_MaxCount = BaseCapacity;
  if (Holds(Item::Container)) UM_MaxCount += ExtraCapacity;
  if (Holds(Item::Bag)) UM_MaxCount += ExtraCapacity;
  if (UseOperatorNumber == Operator::Adventure) UM_MaxCount += ExtraCapacity;
}

void PlayerState::MonsterStatusMath(int MonsterNumber) {
  Monster monster = RosterMonster(MonsterNumber);
  monster.stats = RosterStats(monster, UserItem, UseOperatorNumber);
  SetRosterMonster(MonsterNumber, monster);
}

void PlayerState::RateBattleMonsterStatusMath(int MonsterNumber, int ArenaMonsterNumber) {
  const StatValues stats = ArenaStats(KeptMonster(MonsterNumber));
  ArenaMonsterHP[ArenaMonsterNumber] = stats[Stat::HP];
  ArenaMonsterATK[ArenaMonsterNumber] = stats[Stat::ATK];
  ArenaMonsterDEF[ArenaMonsterNumber] = stats[Stat::DEF];
  ArenaMonsterPOW[ArenaMonsterNumber] = stats[Stat::POW];
  ArenaMonsterSPD[ArenaMonsterNumber] = stats[Stat::SPD];
}

bool PlayerState::Enlist(Monster monster) {
  if (RosterIsFull()) return false;
  monster.stats = RosterStats(monster, UserItem, UseOperatorNumber);
  monster.HP = monster.stats[Stat::HP];
  // With 3 monsters in the roster, the new one goes to slot 3 and the count becomes 4.
  SetRosterMonster(UM_Count++, monster);
  return true;
}

// The type, the floor number and the items must be set first, since the draw reads them.
void PlayerState::InstantDungeonMap(DB& db, Random& random) {
  SetFloor(RandomFloor(db, random, Dungeon_Type, Dungeon_Floor, UserItem));
  Dungeon_Position = StartCell;
}

void PlayerState::EveryFamily(Keys& keys) {
  using Family = void (PlayerState::*)(Keys&);
  // A family missing from this table is neither saved nor loaded by this method.
  constexpr Family Families[] = {
      &PlayerState::ContentsKeys,      &PlayerState::FloorKeys,
      &PlayerState::CounterKeys,       &PlayerState::TimerKeys,
      &PlayerState::EndingKeys,        &PlayerState::RunKindKeys,
      &PlayerState::ItemKeys,          &PlayerState::TempleKeys,
      &PlayerState::LibraryKeys,       &PlayerState::RosterKeys,
      &PlayerState::EnemyKeys,         &PlayerState::CrystalKeys,
      &PlayerState::KeptKeys,          &PlayerState::AgreementKeys,
      &PlayerState::DiaKeys,           &PlayerState::OperatorUnlockKeys,
      &PlayerState::MonsterUnlockKeys, &PlayerState::ItemUnlockKeys,
      &PlayerState::TacticsUnlockKeys, &PlayerState::TacticsChoiceKeys,
      &PlayerState::MissionKeys,       &PlayerState::RecordKeys,
      &PlayerState::ArenaKeys,         &PlayerState::ExpansionKeys,
  };
  for (Family family : Families) (this->*family)(keys);
}

}  // namespace happo
