/*
 * Converts between the service's keyed records and the game's opponent and ranking values. Both
 * directions of the opponent conversion go through one comma-separated text, whose fields follow
 * the order of RecordKeys, so that list is what ties a key to its place. Incoming numbers pass the
 * legal range for their key before they are used, and a record that fails is dropped whole, apart
 * from a ranking row's icon.
 */
#include "arena/rules/records.h"

#include "arena/rules/record_rules.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

std::optional<int> LegalIntOf(const Record& record, const RecordKey& key) {
  const std::optional<int> value = IntOf(record, key.name);
  return value && IsLegalValue(key.field, *value) ? value : std::nullopt;
}

// The service allows only short names; one that is not must still fit a screen and a save.
std::optional<std::string> NickNameOf(const Record& record) {
  const std::optional<std::string> name = TextOf(record, NickNameKey.name);
  return name && IsArenaName(*name) ? name : std::nullopt;
}

}  // namespace

std::optional<int> IntOf(const Record& record, std::string_view key) {
  const auto found = record.find(key);
  if (found == record.end()) return std::nullopt;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  // A field holds either an int or a text, so what is not an int here must be a text, and the
  // pointer is not null.
  return ParseInt(*std::get_if<std::string>(&found->second));
}

std::optional<std::string> TextOf(const Record& record, std::string_view key) {
  const auto found = record.find(key);
  if (found == record.end()) return std::nullopt;
  return std::visit([](const auto& value) { return Cat(value); }, found->second);
}

std::optional<int> RateOf(const Record& record) { return LegalIntOf(record, RateKey); }

// A record has the fields of the opponent text, in the same order, so both ways go through it.
Record ToArenaRecord(const ClassMatchUserData& player) {
  const std::string text = OpponentText(player);
  const std::vector<std::string_view> fields = Split(text, ',');
  Record record;
  for (std::size_t i = 0; const RecordKey& key : RecordKeys) {
    // The index moves in step with the keys, so OpponentText must write at least one field for
    // each key; a shorter text would be read past its end.
    const std::string_view field = fields[i++];
    record.emplace(key.name, key.field == RecordField::Name ? Field{std::string(field)}
                                                            : Field{ParseInt(field).value_or(0)});
  }
  return record;
}

std::optional<ClassMatchUserData> ReadOpponent(const Record& record) {
  if (!NickNameOf(record)) return std::nullopt;
  std::string text;
  for (const RecordKey& key : RecordKeys) {
    const std::optional<std::string> field = TextOf(record, key.name);
    // Names are exempt from the number check because IsLegalValue refuses every value for a name
    // key.
    if (!field || (key.field != RecordField::Name && !LegalIntOf(record, key))) return std::nullopt;
    text += Cat(text.empty() ? "" : ",", *field);
  }
  return ParseOpponent(text);
}

std::vector<ClassRate> ReadRanking(std::span<const Record> records) {
  std::vector<ClassRate> rows;
  for (const Record& record : records) {
    const std::optional<int> rate = RateOf(record);
    const std::optional<std::string> nickname = NickNameOf(record);
    const std::optional<std::string> user_name = TextOf(record, UserNameKey.name);
    if (!rate || !nickname || !user_name) continue;
    rows.push_back({*rate, *nickname, *user_name, LegalIntOf(record, IconKey).value_or(0)});
  }
  return rows;
}

}  // namespace happo
