// `happo-arena seed`
#pragma once

#include "server/db/database.h"

namespace happo {

// Adds that many house opponents, and shows its progress.
void Seed(Database& database, int count);

}  // namespace happo
