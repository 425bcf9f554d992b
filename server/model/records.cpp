/*
 * Keeps the ranked records and, in step with them, the counts by which ranks are found. A record's
 * rating is not a column but part of its position, so changing a rating means moving the row and
 * taking its old position out of the counts as the new one goes in. `Insert` and `Move` do both
 * halves, and the other writers go through them. Functions that open no transaction of their own,
 * such as `PutRecord`, `PutDeck` and `MoveRecordBy`, count on their caller's transaction and lock.
 */
#include "server/model/records.h"

#include <algorithm>

#include "arena/rules/rating.h"
#include "arena/rules/record_rules.h"
#include "server/db/bulk_insert.h"
#include "server/model/accounts.h"
#include "server/model/rank_tree.h"

namespace happo {
namespace {

StoredRecord ReadRecord(const SqlRow& row) {
  return {RatingAt(row.Int(0)), std::string(row.Text(1)), std::string(row.Text(2)),
          std::string(row.Text(3))};
}

// Gives each record a fresh serial, which makes positions differ even between equal ratings. The
// rows and their counts must be committed together, or ranks would drift from the records.
void Insert(Connection& db, std::span<const StoredRecord> records) {
  const std::vector<std::int64_t> serials = db.NewSerials(std::ssize(records));
  SqlValues rows;
  RankChanges ranks;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const StoredRecord& record = records[i];
    const Position position = PositionOf(record.rating, serials.at(i));
    rows.insert(rows.end(), {position, record.user_name, record.nickname, record.deck});
    ranks.Add(position);
  }
  BulkInsert(db, "records", 4, rows);
  ranks.Save(db);
}

}  // namespace

std::optional<Position> PositionOfUser(Connection& db, std::string_view user_name) {
  return db.QueryInt("SELECT position FROM records WHERE user_name = $1", {user_name});
}

// With the deck too, when there is one.
void Move(Connection& db, Position from, int rating, std::optional<std::string_view> deck) {
  // Keeping the serial keeps the position unique, and keeps the record in the same shard of the
  // counts.
  const Position to = PositionOf(rating, SerialAt(from));
  if (deck) {
    db.ExecuteSoon("UPDATE records SET position = $1, deck = $2 WHERE position = $3",
                   {to, *deck, from});
  } else if (to != from) {
    db.ExecuteSoon("UPDATE records SET position = $1 WHERE position = $2", {to, from});
  }
  // A new deck at the same rating ends here, without touching counts that other writers may be
  // waiting for.
  if (to == from) return;
  RankChanges ranks;
  // Where both positions share a prefix, the -1 and the +1 cancel out, and `Save` skips that node.
  ranks.Remove(from);
  ranks.Add(to);
  ranks.Save(db);
}

bool MoveRecord(Connection& db, std::string_view user_name, int rating) {
  const std::optional<Position> from = PositionOfUser(db, user_name);
  if (from) Move(db, *from, rating, std::nullopt);
  return from.has_value();
}

// `from` must be the position as read under the account's lock. With an outdated one the update
// would match no row, yet the counts would still change.
void MoveRecordBy(Connection& db, Position from, std::int64_t change) {
  // Added up in 64 bits before it is clamped, so a large change stops at the limit instead of
  // overflowing an int.
  const std::int64_t rating =
      std::clamp<std::int64_t>(RatingAt(from) + change, -RatingLimit, RatingLimit);
  Move(db, from, static_cast<int>(rating), std::nullopt);
}

std::string JoinDeckValues(std::span<const int> values) {
  std::string text;
  for (const int value : values) text.append(text.empty() ? "" : ",").append(std::to_string(value));
  return text;
}

// For an account that has a record, only the rating and the deck are written; its nickname and
// serial stay as they were.
void PutRecord(Connection& db, const StoredRecord& record) {
  if (const std::optional<Position> from = PositionOfUser(db, record.user_name)) {
    Move(db, *from, record.rating, record.deck);
  } else {
    Insert(db, {&record, 1});
  }
}

int PutDeck(Connection& db, std::string_view user_name, std::string_view nickname,
            std::string_view deck) {
  if (const std::optional<Position> from = PositionOfUser(db, user_name)) {
    // Passes the record's own rating back in, so the position stays and only the deck is written.
    Move(db, *from, RatingAt(*from), deck);
    return RatingAt(*from);
  }
  const StoredRecord record{StartingRating, std::string(user_name), std::string(nickname),
                            std::string(deck)};
  Insert(db, {&record, 1});
  return record.rating;
}

void SaveDeck(Connection& db, std::string_view user_name, std::string_view nickname,
              std::string_view deck) {
  Transaction transaction(db, Access::Write);
  // The lock covers the look-up and the write. Without it, two first saves of one account could
  // each find no record and both try to insert one.
  db.Lock(AccountKey(user_name));
  PutDeck(db, user_name, nickname, deck);
  transaction.Commit();
}

void SaveRecord(Connection& db, const StoredRecord& record) {
  Transaction transaction(db, Access::Write);
  db.Lock(AccountKey(record.user_name));
  PutRecord(db, record);
  transaction.Commit();
}

bool SaveRating(Connection& db, std::string_view user_name, int rating) {
  Transaction transaction(db, Access::Write);
  db.Lock(AccountKey(user_name));
  // Nothing has been written when there is no record, so leaving without a commit loses nothing.
  if (!MoveRecord(db, user_name, rating)) return false;
  transaction.Commit();
  return true;
}

// Inserts without looking for existing records or locking accounts, so the user names must be new
// ones.
void AddRecords(Connection& db, std::span<const StoredRecord> records) {
  Transaction transaction(db, Access::Write);
  Insert(db, records);
  transaction.Commit();
}

std::optional<StoredRecord> FindRecord(Connection& db, std::string_view user_name) {
  std::optional<StoredRecord> record;
  db.Query("SELECT position, user_name, nickname, deck FROM records WHERE user_name = $1",
           {user_name}, [&](const SqlRow& row) { record = ReadRecord(row); });
  return record;
}

std::vector<StoredRecord> Ranking(Connection& db, std::int64_t skip, std::int64_t limit) {
  // The seek and the read of the rows are separate statements, and both must see the same state,
  // or a record moved in between could shift the page.
  const Transaction snapshot(db, Access::Read);
  return RankingWithin(db, skip, limit);
}

std::vector<StoredRecord> RankingWithin(Connection& db, std::int64_t skip, std::int64_t limit) {
  std::vector<StoredRecord> records;
  // Skipping past the last record finds no place to start, and the result is empty.
  if (const std::optional<Seek> seek = SeekPast(db, skip)) {
    db.Query(
        "SELECT position, user_name, nickname, deck FROM records"
        " WHERE position >= $1 ORDER BY position LIMIT $2 OFFSET $3",
        {seek->from, limit, seek->skip},
        [&](const SqlRow& row) { records.push_back(ReadRecord(row)); });
  }
  return records;
}

RecordsNear RecordsAround(Connection& db, std::string_view user_name, int otherwise,
                          std::int64_t each_side) {
  // A rating's first place is its position with the serial's bits cleared.
  const Position one_rating = PositionOf(RatingLimit - 1, 0) - PositionOf(RatingLimit, 0);
  std::vector<std::pair<Position, StoredRecord>> higher, rest;
  db.Query(
      "WITH own (start) AS (SELECT COALESCE((SELECT position - position % $2 FROM records"
      " WHERE user_name = $1), $3))"
      " SELECT * FROM (SELECT 0, position, user_name, nickname, deck FROM records"
      " WHERE position < (SELECT start FROM own) ORDER BY position DESC LIMIT $4) AS higher"
      " UNION ALL"
      " SELECT * FROM (SELECT 1, position, user_name, nickname, deck FROM records"
      " WHERE position >= (SELECT start FROM own) ORDER BY position LIMIT $4) AS rest",
      {user_name, one_rating, PositionOf(otherwise, 0), each_side}, [&](const SqlRow& row) {
        (row.Int(0) == 0 ? higher : rest)
            .emplace_back(row.Int(1),
                          StoredRecord{RatingAt(row.Int(1)), std::string(row.Text(2)),
                                       std::string(row.Text(3)), std::string(row.Text(4))});
      });
  RecordsNear near;
  // The order of rows out of the union is not promised, and the higher ones are picked from the
  // nearest upwards. Sorting by position puts both parts in ranking order, so the end of `higher`
  // is next to the start of `rest`, as `Neighbours` needs.
  const auto in_order = [](auto& part, std::vector<StoredRecord>& records) {
    std::ranges::sort(part, {}, [](const auto& row) { return row.first; });
    for (auto& [position, record] : part) records.push_back(std::move(record));
  };
  in_order(higher, near.higher);
  in_order(rest, near.rest);
  return near;
}

}  // namespace happo
