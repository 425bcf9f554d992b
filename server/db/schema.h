// The tables, which create and migrate themselves.
#pragma once

#include "server/db/connection.h"

namespace happo {

enum class Dialect { Sqlite, Postgres };

// Runs the migrations that the database has not seen. Safe when several processes start together.
void Migrate(Connection& db, Dialect dialect);

}  // namespace happo
