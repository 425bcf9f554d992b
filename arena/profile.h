// Keeping the saved profile in step with the account. Whatever these change, they save.
#pragma once

#include "arena/client.h"

namespace happo {

class UserData;

void StartProfile(UserData& userData, std::string_view NickName);

// After a log-in. A rating or an unclosed run left by another account no longer counts as
// anybody's.
void AdoptAccount(UserData& userData, const ArenaUser& user);

// Takes the rating of the account's record, or the starting one when it has none.
void AdoptRating(UserData& userData, std::optional<int> stored_rate);

}  // namespace happo
