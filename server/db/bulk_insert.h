// Many rows in few statements, where a round trip for each would take too long.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "server/db/connection.h"

namespace happo {

// "($1,$2),($3,$4)" for two rows of two columns, numbered from `first`.
std::string Placeholders(std::size_t rows, std::size_t columns, std::size_t first = 1);

// `values` holds the rows one after another, each `columns` wide. `ending` ends every statement,
// and `visit` sees what any `RETURNING` in it returns.
void BulkInsert(
    Connection& db, std::string_view table, std::size_t columns, std::span<const SqlValue> values,
    std::string_view ending = {}, const RowVisitor& visit = [](const SqlRow&) {});

}  // namespace happo
