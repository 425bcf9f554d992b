// When a mission is achieved, what taking it pays, and which survey reports it brings.
#pragma once

namespace happo {

class UserData;
struct ProgressData;

// Marks the open missions that the records and the clock can vouch for, and saves them.
void MissionClearCheck(UserData& progress, int hours_since_first_start, bool in_tutorial);

bool AnyRewardWaits(const ProgressData& progress);

// Pays for an achieved mission, once. Says whether it did.
bool MissionRewardGet(UserData& userData, int mission);

bool HasArrived(const ProgressData& progress, int survey);

}  // namespace happo
