// The database as one SQLite file.
#pragma once

#include <memory>
#include <string>

#include "server/db/connection.h"

namespace happo {

// Creates the file, for its owner's eyes only, when it is missing.
std::unique_ptr<Connection> OpenSqlite(const std::string& path);

}  // namespace happo
