#include "server/model/rank_tree.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "arena/rules/record_rules.h"
#include "server/db/bulk_insert.h"

namespace happo {
namespace {

// The levels, as the bits that each drops from a position. They are part of the stored format.
constexpr int BandShift = 37;    // 32 ratings together.
constexpr int RatingShift = 32;  // One rating.
constexpr int Shifts[] = {BandShift, RatingShift, 14, 8};

// Enough that the writers of a few processes seldom meet on one; each costs readers a row where
// it is used.
constexpr std::int64_t Shards = 16;

}  // namespace

Position PositionOf(int rating, std::int64_t serial) {
  return (Position{RatingLimit - rating} << RatingShift) | serial;
}

int RatingAt(Position position) { return RatingLimit - static_cast<int>(position >> RatingShift); }

std::int64_t SerialAt(Position position) { return position - PositionOf(RatingAt(position), 0); }

void RankChanges::Change(Position position, int by) {
  for (const int shift : Shifts)
    by_node_[{shift, position >> shift, SerialAt(position) % Shards}] += by;
}

// In the order of the key, as every writer does, so that two never wait for each other's rows.
// Sent with what follows, and so is the removal of the counts that it leaves at nothing, found by
// the keys of the rows that it changed: nothing waits for an answer on the way.
void RankChanges::Save(Connection& db) const {
  const bool spread = db.SideBySide();
  std::map<Node, std::int64_t> changes;
  for (const auto& [node, change] : by_node_) {
    changes[{node.shift, node.prefix, spread ? node.shard : 0}] += change;
  }
  SqlValues rows, keys;
  for (const auto& [node, change] : changes) {
    if (change == 0) continue;
    rows.insert(rows.end(), {node.shift, node.prefix, node.shard, change});
    keys.insert(keys.end(), {node.shift, node.prefix, node.shard});
  }
  InBatches(rows, 4, [&](std::size_t count, std::span<const SqlValue> batch) {
    db.ExecuteSoon("INSERT INTO rank_counts (shift, prefix, shard, records) VALUES " +
                       Placeholders(count, 4) +
                       " ON CONFLICT (shift, prefix, shard)"
                       " DO UPDATE SET records = rank_counts.records + excluded.records",
                   {batch.begin(), batch.end()});
  });
  InBatches(keys, 3, [&](std::size_t count, std::span<const SqlValue> batch) {
    db.ExecuteSoon(
        "DELETE FROM rank_counts WHERE records = 0 AND (shift, prefix, shard) IN (VALUES " +
            Placeholders(count, 3) + ")",
        {batch.begin(), batch.end()});
  });
}

std::int64_t CountAbove(Connection& db, std::int64_t rating) {
  return CountsAbove(db, {&rating, 1}).front();
}

// The bands above the rating's own, and the ratings above it in its band. Padded with the last to
// a power of two, which keeps the number of prepared statements small.
std::vector<std::int64_t> CountsAbove(Connection& db, std::span<const std::int64_t> ratings) {
  if (ratings.empty()) return {};
  const std::size_t rows = std::bit_ceil(ratings.size());
  SqlValues values{BandShift, RatingShift};
  for (std::size_t i = 0; i < rows; ++i) {
    const std::size_t asked = std::min(i, ratings.size() - 1);
    const Position first = PositionOf(
        static_cast<int>(std::clamp<std::int64_t>(ratings[asked], -RatingLimit - 1, RatingLimit)),
        0);
    const std::int64_t band = first >> BandShift;
    values.insert(values.end(), {static_cast<std::int64_t>(asked), band,
                                 band << (BandShift - RatingShift), first >> RatingShift});
  }
  std::vector<std::int64_t> counts(ratings.size());
  db.Query("WITH asked (n, band, band_start, rating) AS (VALUES " + Placeholders(rows, 4, 3) +
               ") SELECT n,"
               " (SELECT COALESCE(SUM(records), 0) FROM rank_counts"
               " WHERE shift = $1 AND prefix < asked.band)"
               " + (SELECT COALESCE(SUM(records), 0) FROM rank_counts"
               " WHERE shift = $2 AND prefix >= asked.band_start AND prefix < asked.rating)"
               " FROM asked",
           values, [&](const SqlRow& row) { counts[row.Int(0)] = row.Int(1); });
  return counts;
}

std::optional<Seek> SeekPast(Connection& db, std::int64_t records) {
  Seek seek{.from = 0, .skip = records};
  Position last = std::numeric_limits<Position>::max();
  for (const int shift : Shifts) {
    if (seek.skip == 0) break;
    std::optional<std::int64_t> child;
    db.Query(
        "SELECT prefix, SUM(records) FROM rank_counts WHERE shift = $1 AND prefix BETWEEN $2 AND $3"
        " GROUP BY prefix ORDER BY prefix",
        {shift, seek.from >> shift, last >> shift}, [&](const SqlRow& row) {
          if (child) return;
          if (seek.skip < row.Int(1)) {
            child = row.Int(0);
          } else {
            seek.skip -= row.Int(1);
          }
        });
    if (!child) return std::nullopt;
    seek.from = *child << shift;
    last = ((*child + 1) << shift) - 1;
  }
  return seek;
}

}  // namespace happo
