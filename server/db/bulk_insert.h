// Many rows in few statements, where a round trip for each would take too long.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "server/db/connection.h"

namespace happo {

// "($1,$2),($3,$4)" for two rows of two columns, numbered from `first`.
std::string Placeholders(std::size_t rows, std::size_t columns, std::size_t first = 1);

// Hands `each` the rows of `values`, each `columns` wide, a batch at a time: a few in one, and
// more in powers of two, which keep the number of prepared statements small.
void InBatches(std::span<const SqlValue> values, std::size_t columns,
               const std::function<void(std::size_t rows, std::span<const SqlValue>)>& each);

// `values` holds the rows one after another, each `columns` wide. `ending` ends every statement,
// and `visit` sees what any `RETURNING` in it returns.
void BulkInsert(
    Connection& db, std::string_view table, std::size_t columns, std::span<const SqlValue> values,
    std::string_view ending = {}, const RowVisitor& visit = [](const SqlRow&) {});

}  // namespace happo
