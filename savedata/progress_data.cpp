/*
 * Keeps the player's lasting progress within what a save can hold, and describes its keys in
 * families for saving and loading. Codes out of range fall back to 0, amounts are clamped to their
 * caps, and times are limited in `Seconds`. `AtFirstStart` tells which unlocks need no key.
 */
#include "savedata/progress_data.h"

#include <algorithm>

#include "savedata/monster_keys.h"

namespace happo {
namespace {

constexpr ProgressData AtFirstStart;

constexpr Slots<float ProgressData::*, TimeAttackModeCount> BestTimes{
    &ProgressData::TimeHighScore, &ProgressData::TimeHighScore_10F,
    &ProgressData::TimeHighScore_25F};

// The number of open entries serves as the index of the first stored one, which is right only
// while the open ones lead. With three monsters open from the start, the first key is
// "Unlock_Monster_3", and loading leaves entries 0 to 2 untouched.
template <int Count>
void UnlockKeys(Keys& keys, std::string_view name, Slots<bool, Count>& unlocks,
                const Slots<bool, Count>& open_from_the_start) {
  const auto first_locked = static_cast<int>(std::ranges::count(open_from_the_start, true));
  keys.Numbers(name, unlocks, allowed::Flag, first_locked);
}

}  // namespace

int ProgressData::Earn(int dia) {
  // Subtracting from the cap avoids the overflow that adding first could cause. A balance of
  // 1,999,999,990 takes only 10 of 50 Dia, and a negative `dia` pays 0.
  const int paid = std::max(0, std::min(dia, allowed::Amount.max - UserDia));
  UserDia += paid;
  return paid;
}

void ProgressData::Achieve(int mission) {
  // A rewarded mission stays rewarded, so achieving it again does not bring it back to Achieved.
  if (UserMission[mission] == MissionState::Open) UserMission[mission] = MissionState::Achieved;
}

float& ProgressData::BestTime(TimeAttackMode mode) { return this->*BestTimes[mode]; }

float ProgressData::BestTime(TimeAttackMode mode) const { return this->*BestTimes[mode]; }

void ProgressData::AgreementKeys(Keys& keys) { keys.Number("Agreement", Agreement, allowed::Flag); }

void ProgressData::DiaKeys(Keys& keys) { keys.Number("UserDia", UserDia, allowed::Amount); }

void ProgressData::OperatorUnlockKeys(Keys& keys) {
  UnlockKeys(keys, "Unlock_Operator", Unlock_Operator, AtFirstStart.Unlock_Operator);
}

void ProgressData::MonsterUnlockKeys(Keys& keys) {
  UnlockKeys(keys, "Unlock_Monster", Unlock_Monster, AtFirstStart.Unlock_Monster);
}

void ProgressData::ItemUnlockKeys(Keys& keys) {
  UnlockKeys(keys, "Unlock_Item", Unlock_Item, AtFirstStart.Unlock_Item);
}

void ProgressData::TacticsUnlockKeys(Keys& keys) {
  keys.Number("UnlockTacticsFlag", UnlockTacticsFlag, allowed::UpTo(TacticsStage::Open));
  UnlockKeys(keys, "UnlockTactincs", UnlockTactincs, AtFirstStart.UnlockTactincs);
}

void ProgressData::TacticsChoiceKeys(Keys& keys) {
  keys.Numbers("AutoBattleSetting", AutoBattleSetting, allowed::TacticsID);
}

void ProgressData::MissionKeys(Keys& keys) {
  keys.Numbers("UserMission", UserMission, allowed::UpTo(MissionState::Rewarded));
}

void ProgressData::RecordKeys(Keys& keys) {
  keys.Number("Dungeon1_HighScore", Dungeon1_HighScore, allowed::Amount);
  keys.Number("Dungeon2_HighScore", Dungeon2_HighScore, allowed::Amount);
  keys.Number("Dungeon3_HighScore", Dungeon3_HighScore, allowed::Amount);
  keys.Number("Dungeon5_HighScore", Dungeon5_HighScore, allowed::Amount);
  keys.Number("Dungeon1_FloorHighScore", Dungeon1_FloorHighScore, allowed::Tally);
  keys.Number("Dungeon2_FloorHighScore", Dungeon2_FloorHighScore, allowed::Tally);
  keys.Number("Dungeon5_FloorHighScore", Dungeon5_FloorHighScore, allowed::Tally);
  // The cap in `Seconds` equals NoTimeRecord, so that marker loads back unchanged.
  keys.Seconds("TimeHighScore", TimeHighScore);
  keys.Seconds("TimeHighScore_10F", TimeHighScore_10F);
  keys.Seconds("TimeHighScore_25F", TimeHighScore_25F);
  keys.Seconds("RUSH_TimeHighScore", RUSH_TimeHighScore);
}

}  // namespace happo
