// The "arenaData" records: one a player, in ranking order. Among equal ratings the older record
// comes first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/db/connection.h"
#include "server/model/rank_tree.h"

namespace happo {

struct StoredRecord {
  int rating = 0;
  std::string user_name;
  std::string nickname;
  std::string deck;  // The values of `DeckKeys`, joined by commas.
};

std::string JoinDeckValues(std::span<const int> values);

// Makes the record of that user name at the starting rating, or replaces its deck.
void SaveDeck(Connection& db, std::string_view user_name, std::string_view nickname,
              std::string_view deck);
// Makes or replaces the record of that user name.
void SaveRecord(Connection& db, const StoredRecord& record);
// False when there is no record.
bool SaveRating(Connection& db, std::string_view user_name, int rating);
// The same three within a writing transaction; the first says the record's rating.
int PutDeck(Connection& db, std::string_view user_name, std::string_view nickname,
            std::string_view deck);
void PutRecord(Connection& db, const StoredRecord& record);
bool MoveRecord(Connection& db, std::string_view user_name, int rating);
// The record at that position, which the caller read in this transaction, by a change, as far as a
// rating goes.
void MoveRecordBy(Connection& db, Position from, std::int64_t change);
// For user names that have no record yet.
void AddRecords(Connection& db, std::span<const StoredRecord> records);

std::optional<StoredRecord> FindRecord(Connection& db, std::string_view user_name);
std::vector<StoredRecord> Ranking(Connection& db, std::int64_t skip, std::int64_t limit);
// The same within a reading transaction: a writer's statements each see a later moment.
std::vector<StoredRecord> RankingWithin(Connection& db, std::int64_t skip, std::int64_t limit);

// The records ranked next to the first place of the user's rating, or of `otherwise` while the user
// has none, read from one moment: `higher` the nearest `each_side` of the higher ratings, in
// ranking order, and `rest` the first `each_side` from that place down. Reads no counts, which
// every writer changes.
struct RecordsNear {
  std::vector<StoredRecord> higher;
  std::vector<StoredRecord> rest;
};
RecordsNear RecordsAround(Connection& db, std::string_view user_name, int otherwise,
                          std::int64_t each_side);

}  // namespace happo
