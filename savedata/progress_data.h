// What the player has earned over all runs: Dia, unlocks, tactics, missions and records.
#pragma once

#include "catalogue/db.h"
#include "savedata/monster.h"

namespace happo {

class Keys;

inline constexpr int MissionCount = 36;

// The missions that are achieved where they happen. The base checks the others against the records.
inline constexpr int TutorialMission = 0;
inline constexpr int RecordsMission = 1;
inline constexpr int FusionOnlyMission = 29;
inline constexpr int FirstOperatorMission = 30;  // one for each operator but the goddess

enum class MissionState { Open, Achieved, Rewarded };

// The values of UnlockTacticsFlag. Two talks introduce the tactics.
enum class TacticsStage { Locked, FirstTalkDue, SecondTalkDue, Open };

// The best time until there is one.
inline constexpr float NoTimeRecord = 1e9f;

struct ProgressData {
  bool Agreement = false;  // to the terms of use
  int UserDia = 0;

  // The leading entries are open from the start, and are not stored.
  Slots<bool, OperatorCount> Unlock_Operator{true};
  Slots<bool, CatalogueMonsterCount> Unlock_Monster{true, true, true};
  Slots<bool, DB::DataArtifactCount> Unlock_Item{true, true, true, true};
  Slots<bool, TacticsCount> UnlockTactincs{true};

  TacticsStage UnlockTacticsFlag{};
  Slots<int, 2 * PartySize> AutoBattleSetting{};  // the tactic of each party place, then enemy
  Slots<MissionState, MissionCount> UserMission{};

  int Dungeon1_HighScore = 0, Dungeon2_HighScore = 0, Dungeon3_HighScore = 0,
      Dungeon5_HighScore = 0;
  int Dungeon1_FloorHighScore = 0, Dungeon2_FloorHighScore = 0, Dungeon5_FloorHighScore = 0;
  float TimeHighScore = 0, TimeHighScore_10F = 0, TimeHighScore_25F = 0, RUSH_TimeHighScore = 0;

  // Stops at the largest balance that loads again. Gives what was paid.
  int Earn(int dia);

  // Marks a mission that is still open.
  void Achieve(int mission);

  float& BestTime(TimeAttackMode mode);
  float BestTime(TimeAttackMode mode) const;

  void AgreementKeys(Keys& keys);
  void DiaKeys(Keys& keys);
  void OperatorUnlockKeys(Keys& keys);
  void MonsterUnlockKeys(Keys& keys);
  void ItemUnlockKeys(Keys& keys);
  void TacticsUnlockKeys(Keys& keys);
  void TacticsChoiceKeys(Keys& keys);
  void MissionKeys(Keys& keys);
  void RecordKeys(Keys& keys);

  bool operator==(const ProgressData&) const = default;
};

}  // namespace happo
