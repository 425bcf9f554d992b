/*
 * Moves the player's state between memory and the store, one family of keys at a time. Save and
 * Load pass the same family method a Keys that writes or one that reads, so both directions share
 * one description of the fields. The load sets bring in what a scene needs, and their order
 * matters where one family depends on another. AwakeSet drops a run that cannot go on; DungeonSet
 * then begins a new run or mends the one in progress.
 */
#include "savedata/user_data.h"

#include "platform/rules/clock.h"
#include "platform/rules/store.h"
#include "savedata/keys.h"
#include "savedata/new_run.h"
#include "savedata/run_check.h"

namespace happo {
namespace {

// Each guards one set-up of the first start.
constexpr std::string_view FirstAwakeFlag = "FirstAwakeFlag";
constexpr std::string_view FirstTimeFlag = "FirstTimeFlag";

constexpr std::string_view AdStamp = "Ad";
constexpr std::string_view RankingStamp = "Ranking";
constexpr std::string_view FirstStartStamp = "FirstAwakeTime";

// Long past, so the first advertisement is on offer at once.
constexpr DateTime BeforeAnyAd{2000, 12, 12, 12, 12, 12};

}  // namespace

// The other families keep their defaults until a load set runs.
UserData::UserData(DB& db, Store& store, Random& random, const Clock& clock)
    : db_(db), store_(store), random_(random), clock_(clock) {
  SpecialContents_LOAD();
}

void UserData::AwakeSet() {
  if (store_.GetInt(FirstAwakeFlag) == 0) FirstAwakeSetting();
  if (store_.GetInt(FirstTimeFlag) == 0) SetFirstAwakeTime();
  FirstDungeonFlag_LOAD();
  Agreement_LOAD();
  // The check reads the run from the store into a state of its own, since little more than the
  // run's kind is loaded here. It must come before DungeonSet, which takes any kind but None as a
  // run to continue.
  run_was_dropped_ = FirstDungeonFlag != RunKind::None && !StoredRunCanGoOn(store_);
  if (run_was_dropped_) AbandonRun();
}

void UserData::FirstAwakeSetting() {
  UnLock_Operator_LOAD();  // if only the flag was lost, the operators bought are not
  UnLock_Operator_SAVE();
  FirstTimeSetUp();
  // Set last, so that a set-up cut short is done again at the next start.
  store_.SetInt(FirstAwakeFlag, 1);
}

void UserData::StartMenuSet() {
  IM_LOAD();
  UnLock_Operator_LOAD();
  UnLock_Monster_LOAD();
  UnLock_Item_LOAD();
  FirstDungeonFlag_LOAD();
  HighScore_LOAD();
  Mission_LOAD();
  UnlockTactincs_LOAD();
  DiaLoad();
  ArenaDeck_LOAD();
  RankingGetTime_LOAD();
}

void UserData::DungeonSet() {
  Item_Load();
  EXTRAItem_LOAD();
  LibraryNote_LOAD();
  // The choices for the run arrive through the store, so they must be saved before this scene is
  // entered.
  UseContentsSet_LOAD();
  UM_LOAD();  // after the items and the operator, which set its capacity
  Dungeon_LOAD();
  Score_LOAD();
  HighScore_LOAD();
  DiaLoad();
  UAM_LOAD();
  EM_LOAD();
  // BeginRun saves this family again, so the stored monsters must be in memory by then, or
  // defaults would replace them.
  IM_LOAD();
  LoseFlag_LOAD();
  FirstDungeonFlag_LOAD();
  // Dungeon_Type decides this, so the choices must be loaded first.
  if (IsTimedRun()) TimeLoad();
  if (FirstDungeonFlag == RunKind::None) {
    BeginRun();
  } else {
    MendRun(*this);
    Dungeon_SAVE();  // so that what was mended is what a kill comes back to
    UM_SAVE();
  }
  Mission_LOAD();
  AutoBattleSetting_LOAD();
  UnlockTactincs_LOAD();
}

void UserData::ArenaSet() {
  IM_LOAD();
  DiaLoad();
  HighScore_LOAD();
  Dungeon_LOAD();
  ArenaDeck_LOAD();
}

void UserData::BeginRun() {
  if (Dungeon_Type == DungeonKind::Extra) {
    DungeonType5GameSetting(*this, db_, random_);
  } else if (Dungeon_Type == DungeonKind::Rush) {
    DungeonType4GameSetting(*this, db_, random_);
  } else {
    GameSetting(*this, db_, random_);
  }
  FirstDungeonFlag_SAVE();
  Dungeon_SAVE();
  Item_Save();
  UM_SAVE();
  EM_SAVE();
  UAM_SAVE();
  IM_SAVE();
  Score_SAVE();
  TimeSave();
}

// The floor, roster and items stay in the store until BeginRun writes over them. LoseFlag_SAVE
// covers InheritanceFlag as well, because EndingKeys holds both.
void UserData::AbandonRun() {
  FirstDungeonFlag = RunKind::None;
  LoseFlag = InheritanceFlag = false;
  FirstDungeonFlag_SAVE();
  LoseFlag_SAVE();
}

bool UserData::MonsterAdd(const Monster& monster) {
  if (!Enlist(monster)) return false;
  UM_SAVE();
  return true;
}

void UserData::MonsterDestroy(int Number) {
  Dismiss(Number);
  UM_SAVE();
}

// Replaces whatever kept slot IMNumber held.
void UserData::MonsterInheritance(int Number, int IMNumber) {
  SetKeptMonster(IMNumber, KeptForm(RosterMonster(Number)));
  NoteKept(Number);
  IM_SAVE();
}

bool UserData::CrystalAdd(const Crystal& crystal) {
  if (UAM_Count == DB::UAM_MaxCount) return false;
  // Held crystals fill the slots below UAM_Count, so the old count is the first free slot.
  SetHeldCrystal(UAM_Count++, crystal);
  UAM_SAVE();
  return true;
}

// Removing slot 1 of 4 lowers the count to 3, moves slots 2 and 3 down to 1 and 2, and empties
// slot 3. Number must be the slot of a held crystal, which is not checked here.
void UserData::AlchemryCrystalDestroy(int Number) {
  --UAM_Count;
  for (int slot = Number; slot < UAM_Count; ++slot) SetHeldCrystal(slot, HeldCrystal(slot + 1));
  SetHeldCrystal(UAM_Count, {});
  UAM_SAVE();
}

void UserData::TutorialDungeonInstant() {
  Dungeon_Type = DungeonKind::Normal;
  Dungeon_Floor = 1;
  // SetFloor does not move the party, so its place is set here.
  Dungeon_Position = TutorialStartCell;
  Dungeon_ResultFlag = false;
  Dungeon_CanMoveFlag = MoveState::Blocked;
  SetFloor(TutorialFloor());
  UseContentsSet_SAVE();
  Dungeon_SAVE();
}

void UserData::FirstTimeSetUp() { WriteStamp(store_, AdStamp, BeforeAnyAd); }

void UserData::AdSupportSave() { WriteStamp(store_, AdStamp, clock_.Now()); }

int UserData::AdSupport() const { return MinutesBetween(ReadStamp(store_, AdStamp), clock_.Now()); }

void UserData::RankingGetTime_SAVE() {
  RankingLastTime = clock_.Now();
  WriteStamp(store_, RankingStamp, RankingLastTime);
}

void UserData::HeldKeys(Keys& keys) { StampKeys(keys, RankingStamp, RankingLastTime); }

void UserData::RankingGetTime_LOAD() { RankingLastTime = ReadStamp(store_, RankingStamp); }

// Counts from the field, not the store, so RankingGetTime_LOAD must have run; AdSupport reads its
// stamp at each call.
int UserData::RankingGetTime() const { return MinutesBetween(RankingLastTime, clock_.Now()); }

void UserData::SetFirstAwakeTime() {
  WriteStamp(store_, FirstStartStamp, clock_.Now());
  store_.SetInt(FirstTimeFlag, 1);
}

int UserData::GetFirstAwakeTime() const {
  return HoursBetween(ReadStamp(store_, FirstStartStamp), clock_.Now());
}

void UserData::HighScore_LOAD() {
  Load(&UserData::RecordKeys);
  for (float* best :
       {&TimeHighScore, &TimeHighScore_10F, &TimeHighScore_25F, &RUSH_TimeHighScore}) {
    // No run takes 0 seconds, so 0 means that no record was set. The marker that replaces it is
    // saved at once.
    if (*best != 0) continue;
    *best = NoTimeRecord;
    HighScore_SAVE();
  }
}

void UserData::TickRunClock() {
  const float before = time;
  time += FixedStepSeconds;
  // Saves when the whole part changes: a step from 12.99 to 13.01 does, one from 13.01 to 13.03
  // does not. The caller must see to it that the run is a timed one.
  if (static_cast<int>(time) != static_cast<int>(before)) TimeSave();
}

// The family methods come from base classes, and a pointer to a base's method converts to one of
// UserData.
void UserData::Save(Family family) {
  Keys keys = Keys::Saving(store_);
  (this->*family)(keys);
}

void UserData::Load(Family family) {
  Keys keys = Keys::Loading(store_);
  (this->*family)(keys);
}

}  // namespace happo
