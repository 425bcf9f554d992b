// Between the service's records and the game's values. Nothing that arrives is taken on trust.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/rules/record.h"
#include "savedata/arena_texts.h"

namespace happo {

// A key's value, converted if it is of the other type.
std::optional<int> IntOf(const Record& record, std::string_view key);
std::optional<std::string> TextOf(const Record& record, std::string_view key);

std::optional<int> RateOf(const Record& record);

Record ToArenaRecord(const ClassMatchUserData& player);

// Nothing for a record with a missing key, a comma in a name or an unknown id.
std::optional<ClassMatchUserData> ReadOpponent(const Record& record);

// One row of the ranking.
struct ClassRate {
  int Rate = 0;
  std::string NickName;
  std::string userName;
  int Icon = 0;

  bool operator==(const ClassRate&) const = default;
};

// The readable rows, in their order. An unknown icon becomes the first.
std::vector<ClassRate> ReadRanking(std::span<const Record> records);

}  // namespace happo
