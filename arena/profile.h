// Keeping the saved profile in step with the account. Whatever these change, they save.
#pragma once

#include "arena/client.h"

namespace happo {

class UserData;

void StartProfile(UserData& userData, std::string_view NickName);

// After a log-in. A rating left by another account no longer counts as anybody's.
void AdoptAccount(UserData& userData, const ArenaUser& user);

// Takes the rating of the account's record, or the starting one when it has none.
void AdoptRating(UserData& userData, std::optional<int> stored_rate);

// After a log-in: whether the record still holds this account's rating from before its last run
// here. That run's upload was then lost, and taking the record's rating would undo the run.
bool RatingIsUnsent(const UserData& userData, std::optional<int> stored_rate);

// Before an upload. The local rating wins only if this device has already played on this account.
void SettleRating(UserData& userData, const ArenaUser& user, std::optional<int> stored_rate);

}  // namespace happo
