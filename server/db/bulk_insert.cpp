/*
 * Splits rows into batches and sends each as one INSERT with numbered parameters.
 */
#include "server/db/bulk_insert.h"

#include <algorithm>
#include <bit>

namespace happo {
namespace {

constexpr std::size_t MostRows = 256;
// Up to this many go in one statement each, as a writer's few rows do.
constexpr std::size_t FewRows = 16;

}  // namespace

// Two rows of two columns from 5 give "($5", ",$6", "),($7", ",$8" and the last ")".
std::string Placeholders(std::size_t rows, std::size_t columns, std::size_t first) {
  std::string sql;
  for (std::size_t i = 0; i < rows * columns; ++i) {
    sql += i == 0 ? "($" : i % columns == 0 ? "),($" : ",$";
    sql += std::to_string(first + i);
  }
  return sql + ")";
}

void InBatches(std::span<const SqlValue> values, std::size_t columns,
               const std::function<void(std::size_t rows, std::span<const SqlValue>)>& each) {
  while (!values.empty()) {
    // `values` must hold whole rows, since a remainder would leave zero rows here and the loop
    // would not advance.
    const std::size_t left = values.size() / columns;
    // 300 rows go as 256, 32 and 12: 300 is capped at 256, the 44 left round down to 32, and 12
    // are few enough to go together.
    const std::size_t rows = left <= FewRows ? left : std::bit_floor(std::min(left, MostRows));
    each(rows, values.first(rows * columns));
    values = values.subspan(rows * columns);
  }
}

void BulkInsert(Connection& db, std::string_view table, std::size_t columns,
                std::span<const SqlValue> values, std::string_view ending,
                const RowVisitor& visit) {
  InBatches(values, columns, [&](std::size_t rows, std::span<const SqlValue> batch) {
    db.Query("INSERT INTO " + std::string(table) + " VALUES " + Placeholders(rows, columns) +
                 std::string(ending),
             {batch.begin(), batch.end()}, visit);
  });
}

}  // namespace happo
