// Many rows in few statements, where a round trip for each would take too long.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "server/db/connection.h"

namespace happo {

// `values` holds the rows one after another, each `columns` wide. `on_conflict` ends every
// statement.
void BulkInsert(Connection& db, std::string_view table, std::size_t columns,
                std::span<const SqlValue> values, std::string_view on_conflict = {});

}  // namespace happo
