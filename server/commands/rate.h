// `happo-arena rate`: an operator's correction of one player's rating, which no game can send.
#pragma once

#include <string>

#include "server/db/database.h"

namespace happo {

// False when the player has no record.
bool SetRating(Database& database, const std::string& user_name, int rating);

}  // namespace happo
