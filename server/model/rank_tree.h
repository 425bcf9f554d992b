// Ranks without walking the records.
//
// A record's position is one number that sorts as the ranking does: its distance from the highest
// possible rating, then its serial. `rank_counts` holds how many positions share each prefix, for a
// few lengths of prefix: a shallow tree. Counting and skipping read some tens of its rows, however
// many records there are and however many of them are tied.
//
// Every battle changes the counts of the same few prefixes near the common ratings, and a row that
// a writer has changed stays locked until its commit is on disk. So where writers run side by side
// each prefix's count is spread over a few rows, its shards, and read as their sum. A record always
// counts in the same shard, the one of its serial, so that what it adds to a prefix as it comes is
// taken from that row again as it goes, whichever writer moves it: a row that comes to 0 is
// removed, and the rows of a prefix are never more than its records. A shard may hold a negative
// count only for a while; only the sum means anything.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "server/db/connection.h"

namespace happo {

using Position = std::int64_t;

Position PositionOf(int rating, std::int64_t serial);
int RatingAt(Position position);
std::int64_t SerialAt(Position position);

// What a transaction does to the tree.
class RankChanges {
 public:
  void Add(Position position) { Change(position, +1); }
  void Remove(Position position) { Change(position, -1); }
  void Save(Connection& db) const;

 private:
  void Change(Position position, int by);

  struct Node {
    int shift;
    std::int64_t prefix;
    std::int64_t shard;
    auto operator<=>(const Node&) const = default;
  };
  std::map<Node, std::int64_t> by_node_;
};

std::int64_t CountAbove(Connection& db, std::int64_t rating);
// The same for many ratings in one statement, in their order.
std::vector<std::int64_t> CountsAbove(Connection& db, std::span<const std::int64_t> ratings);

// Where the ranking goes on after some records: `skip` more, and never many, from `from`.
struct Seek {
  Position from;
  std::int64_t skip;
};

// None past the last record. Needs a reading transaction.
std::optional<Seek> SeekPast(Connection& db, std::int64_t records);

}  // namespace happo
