#include "savedata/new_run.h"

#include <algorithm>

namespace happo {
namespace {

// How strong the three starters set out.
struct Footing {
  int level;
  bool kept_stay_as_they_are;
};

constexpr Footing UsualFooting{.level = 5, .kept_stay_as_they_are = true};
constexpr Footing RushFooting{.level = 100, .kept_stay_as_they_are = false};
constexpr Footing ExtraFooting{.level = 1, .kept_stay_as_they_are = false};

// The MAGIC operator brings one spirit of each element.
constexpr std::array Spirits{157, 158, 159, 160, 161};
constexpr int SpiritLevel = 5;

Monster Starter(const KeptData& kept, int choice, Footing footing) {
  if (choice < KeptStarter) return NewMonster(choice, footing.level);
  Monster monster = kept.KeptMonster(choice - KeptStarter);
  if (!footing.kept_stay_as_they_are) {
    monster.LEVEL = footing.level;
    monster.BONUS = {};
  }
  return monster;
}

void PackItems(PlayerState& state) {
  state.UserItem = {};
  std::ranges::copy(StartingSupplies, state.UserItem.begin());
  state.UserItem[state.UseItemNumber] += 1;
}

void GatherRoster(PlayerState& state, Footing footing) {
  state.Set_UM_MAXCOUNT();
  state.UM_Count = 0;
  state.SortieMonster.fill(EmptyMarker);
  for (int choice : state.UseMonsterID) {
    // A choice of a kept slot that holds no monster is no monster at all.
    if (choice == EmptyMarker || (choice >= KeptStarter && state.IsVacant(choice - KeptStarter)))
      continue;
    state.Enlist(Starter(state, choice, footing));
  }
  if (state.UseOperatorNumber != Operator::Magic) return;
  for (int id : Spirits) state.Enlist(NewMonster(id, SpiritLevel));
}

// Rolling a trio leaves its later skill places alone, so the last run's must not linger there.
void ForgetEnemies(EnemyData& enemies) {
  enemies.EnemySetFlag = false;
  enemies.EM_SkillCount.fill(1);
  for (auto& place : enemies.EM_SKILL) place.fill(EmptyMarker);
  enemies.EM_SKILL[0].fill(0);
}

int StartingStamina(Operator who, Item brought) {
  const bool helps = brought == Item::Torch || brought == Item::Boots || brought == Item::Lantern;
  return DB::OperatorDungeonMAXStamina[who] + (helps ? 1 : 0);
}

// The items come first: the artifact already counts for the starters' stats and the first floor.
void SetOut(PlayerState& state, DB& db, Footing footing) {
  db.Dic_MonsterRare();
  PackItems(state);
  GatherRoster(state, footing);
  ForgetEnemies(state);
  state.Dungeon_Floor = 1;
  state.Dungeon_ResultFlag = state.Dungeon_BattleFlag = false;
  state.Dungeon_CanMoveFlag = MoveState::Blocked;
  state.Dungeon_MAXStamina = StartingStamina(state.UseOperatorNumber, state.UseItemNumber);
  state.Dungeon_Stamina = state.Dungeon_MAXStamina;
  state.BattleCount = state.FormulationCount = 0;
  state.ForgetKept();
  state.time = 0;
  state.FirstDungeonFlag = RunKind::Dungeon;
}

}  // namespace

void GameSetting(PlayerState& state, DB& db, Random& random) {
  SetOut(state, db, UsualFooting);
  state.UAM_Count = 0;
  state.SortieUAM = EmptyMarker;
  state.InstantDungeonMap(db, random);
}

void DungeonType4GameSetting(PlayerState& state, DB& db, Random& random) {
  SetOut(state, db, RushFooting);
  state.Dungeon_Position = RushStartCell;
  state.SetFloor(RushFloor(random));
}

void DungeonType5GameSetting(PlayerState& state, DB& db, Random& random) {
  SetOut(state, db, ExtraFooting);
  state.InstantDungeonMap(db, random);
}

}  // namespace happo
