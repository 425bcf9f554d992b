// When a mission is achieved, what taking it pays, and which survey reports it brings.
#pragma once

namespace happo {

class UserData;
struct ProgressData;

inline constexpr int RecordsMission = 1;

// Marks the open missions that the records and the clock can vouch for. It does not save.
void MissionClearCheck(ProgressData& progress, int hours_since_first_start, bool in_tutorial);

// Marks an open mission as achieved, and saves it.
void AchieveMission(UserData& userData, int mission);

bool AnyRewardWaits(const ProgressData& progress);

// Pays for an achieved mission, once. Says whether it did.
bool MissionRewardGet(UserData& userData, int mission);

bool HasArrived(const ProgressData& progress, int survey);

}  // namespace happo
