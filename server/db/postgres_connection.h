// The database on a PostgreSQL server, which several processes can share.
#pragma once

#include <memory>
#include <string>

#include "server/db/connection.h"

namespace happo {

std::unique_ptr<Connection> OpenPostgres(const std::string& url);

}  // namespace happo
