// The player's state together with the store it lives in. Callers change the fields directly (see
// savedata/player_state.h for the families) and then save the family they changed.
#pragma once

#include "savedata/date_stamp.h"
#include "savedata/player_state.h"

namespace happo {

class Store;

class UserData : public PlayerState {
 public:
  UserData(DB& db, Store& store, Random& random, const Clock& clock);
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  // The load sets: each runs before its scene is entered.
  void AwakeSet();      // the title: sets up a first start, and drops a run too damaged to go on
  void StartMenuSet();  // the base
  void DungeonSet();    // a dungeon run: begins a new one unless one is in progress
  void ArenaSet();      // an arena run

  bool run_was_dropped() const { return run_was_dropped_; }

  // Forgets the run in progress, and any result that it had left to show.
  void AbandonRun();

  // These change a family and save it. An add to a full family does nothing and returns false.
  // A removal closes the gap, and leaves SortieMonster and SortieUAM to the caller.
  bool MonsterAdd(const Monster& monster);  // its stats and HP are computed here
  void MonsterDestroy(int Number);
  void MonsterInheritance(int Number, int IMNumber);  // and counts it as kept by this run
  bool CrystalAdd(const Crystal& crystal);
  void AlchemryCrystalDestroy(int Number);
  void TutorialDungeonInstant();

  // The minutes since the last advertisement and since the ranking was fetched, and the hours since
  // the first start.
  int AdSupport() const;
  int RankingGetTime() const;
  int GetFirstAwakeTime() const;
  void AdSupportSave();
  void RankingGetTime_SAVE();
  void RankingGetTime_LOAD();
  // The stored fields held here beside the player's state, as their keys describe them.
  void HeldKeys(Keys& keys);

  // Counts a fixed step on the clock of a timed run, and saves it at every whole second, so that a
  // kill costs the player at most a second of it.
  void TickRunClock();

  // clang-format off
  void UseContentsSet_SAVE()    { Save(&UserData::ContentsKeys); }
  void UseContentsSet_LOAD()    { Load(&UserData::ContentsKeys); }
  void Dungeon_SAVE()           { Save(&UserData::FloorKeys); }
  void Dungeon_LOAD()           { Load(&UserData::FloorKeys); }
  void Item_Save()              { Save(&UserData::ItemKeys); }
  void Item_Load()              { Load(&UserData::ItemKeys); }
  void EXTRAItem_SAVE()         { Save(&UserData::TempleKeys); }
  void EXTRAItem_LOAD()         { Load(&UserData::TempleKeys); }
  void LibraryNote_SAVE()       { Save(&UserData::LibraryKeys); }
  void LibraryNote_LOAD()       { Load(&UserData::LibraryKeys); }
  void UM_SAVE()                { Save(&UserData::RosterKeys); }
  void UM_LOAD()                { Set_UM_MAXCOUNT(); Load(&UserData::RosterKeys); }
  void EM_SAVE()                { Save(&UserData::EnemyKeys); }
  void EM_LOAD()                { Load(&UserData::EnemyKeys); }
  void UAM_SAVE()               { Save(&UserData::CrystalKeys); }
  void UAM_LOAD()               { Load(&UserData::CrystalKeys); }
  void Score_SAVE()             { Save(&UserData::CounterKeys); }
  void Score_LOAD()             { Load(&UserData::CounterKeys); }
  void TimeSave()               { Save(&UserData::TimerKeys); }
  void TimeLoad()               { Load(&UserData::TimerKeys); }
  void LoseFlag_SAVE()          { Save(&UserData::EndingKeys); }
  void LoseFlag_LOAD()          { Load(&UserData::EndingKeys); }
  void FirstDungeonFlag_SAVE()  { Save(&UserData::RunKindKeys); }
  void FirstDungeonFlag_LOAD()  { Load(&UserData::RunKindKeys); }

  void Agreement_SAVE()         { Save(&UserData::AgreementKeys); }
  void Agreement_LOAD()         { Load(&UserData::AgreementKeys); }
  void DiaSave()                { Save(&UserData::DiaKeys); }
  void DiaLoad()                { Load(&UserData::DiaKeys); }
  void IM_SAVE()                { Save(&UserData::KeptKeys); }
  void IM_LOAD()                { Load(&UserData::KeptKeys); }
  void UnLock_Operator_SAVE()   { Save(&UserData::OperatorUnlockKeys); }
  void UnLock_Operator_LOAD()   { Load(&UserData::OperatorUnlockKeys); }
  void UnLock_Monster_SAVE()    { Save(&UserData::MonsterUnlockKeys); }
  void UnLock_Monster_LOAD()    { Load(&UserData::MonsterUnlockKeys); }
  void UnLock_Item_SAVE()       { Save(&UserData::ItemUnlockKeys); }
  void UnLock_Item_LOAD()       { Load(&UserData::ItemUnlockKeys); }
  void UnlockTactincs_SAVE()    { Save(&UserData::TacticsUnlockKeys); }
  void UnlockTactincs_LOAD()    { Load(&UserData::TacticsUnlockKeys); }
  void AutoBattleSetting_SAVE() { Save(&UserData::TacticsChoiceKeys); }
  void AutoBattleSetting_LOAD() { Load(&UserData::TacticsChoiceKeys); }
  void Mission_SAVE()           { Save(&UserData::MissionKeys); }
  void Mission_LOAD()           { Load(&UserData::MissionKeys); }
  void HighScore_SAVE()         { Save(&UserData::RecordKeys); }
  void HighScore_LOAD();
  void ArenaDeck_SAVE()         { Save(&UserData::ArenaKeys); }
  void ArenaDeck_LOAD()         { Load(&UserData::ArenaKeys); }
  void SpecialContents_SAVE()   { Save(&UserData::ExpansionKeys); }
  void SpecialContents_LOAD()   { Load(&UserData::ExpansionKeys); }
  // clang-format on

 private:
  using Family = void (UserData::*)(Keys&);

  void Save(Family family);
  void Load(Family family);
  void FirstAwakeSetting();
  void FirstTimeSetUp();
  void SetFirstAwakeTime();
  void BeginRun();

  DB& db_;
  Store& store_;
  Random& random_;
  const Clock& clock_;
  DateTime RankingLastTime = LongAgo;
  bool run_was_dropped_ = false;
};

}  // namespace happo
