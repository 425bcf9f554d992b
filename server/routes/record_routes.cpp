#include "server/routes/record_routes.h"

#include <utility>

#include "arena/record_rules.h"
#include "server/model/accounts.h"
#include "server/model/rank_tree.h"
#include "server/model/records.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/support/text.h"

namespace happo {
namespace {

constexpr std::int64_t MostResults = 100;

int LegalMember(const Json& body, const RecordKey& key) {
  const auto member = body.find(key.name);
  if (member == body.end() || !member->is_number_integer()) throw refusal::BadRecord;
  const bool fits = member->is_number_unsigned() ? std::in_range<int>(member->get<std::uint64_t>())
                                                 : std::in_range<int>(member->get<std::int64_t>());
  if (!fits || !IsLegalValue(key.field, member->get<int>())) throw refusal::BadRecord;
  return member->get<int>();
}

std::string LegalDeck(const Json& body) {
  // The names may come along, but only the account's count.
  const std::size_t names = body.count(UserNameKey.name) + body.count(NickNameKey.name);
  if (body.size() != 1 + names + DeckKeys.size()) throw refusal::BadRecord;
  std::vector<int> values;
  for (const RecordKey& key : DeckKeys) values.push_back(LegalMember(body, key));
  return JoinDeckValues(values);
}

std::int64_t QueryNumber(const HttpRequest& request, std::string_view name,
                         std::optional<std::int64_t> absent) {
  const std::optional<std::string_view> text = request.query.Find(name);
  const std::optional<std::int64_t> number = text ? ParseInt64(*text) : absent;
  if (!number) throw refusal::Malformed;
  return *number;
}

// Written by hand, many times faster than through a tree of values. Neither kind of name can need
// escaping.
void AppendRecord(const StoredRecord& record, std::string& json) {
  const auto member = [&](const RecordKey& key, std::string_view value) {
    json.append("\"").append(key.name).append("\":").append(value).append(",");
  };
  json += '{';
  member(RateKey, std::to_string(record.rating));
  member(NickNameKey, '"' + record.nickname + '"');
  member(UserNameKey, '"' + record.user_name + '"');
  std::string_view deck = record.deck;
  for (const RecordKey& key : DeckKeys) member(key, TakeUntil(deck, ','));
  json.back() = '}';
}

HttpResponse Results(std::span<const StoredRecord> records) {
  std::string json = R"({"results":[)";
  for (const StoredRecord& record : records) {
    if (&record != records.data()) json += ',';
    AppendRecord(record, json);
  }
  json += "]}";
  return JsonTextResponse(std::move(json));
}

}  // namespace

HttpResponse PutOwnRecord(const Call& call) {
  const Json body = BodyObject(call.request);
  const int rating = LegalMember(body, RateKey);
  if (body.size() == 1) {
    if (!SaveRating(call.db, call.user_name, rating)) throw refusal::NoRecord;
    return JsonResponse();
  }
  const StoredRecord record{rating, call.user_name, NickNameOf(call.db, call.user_name),
                            LegalDeck(body)};
  if (record.nickname.empty()) throw refusal::NoNickName;
  SaveRecord(call.db, record);
  return JsonResponse();
}

HttpResponse GetRecords(const Call& call) {
  if (const auto user_name = call.request.query.Find(UserNameKey.name)) {
    const auto record = IsVisibleAscii(*user_name) ? FindRecord(call.db, *user_name) : std::nullopt;
    return record ? Results({&*record, 1}) : Results({});
  }
  const std::int64_t skip = QueryNumber(call.request, "skip", 0);
  const std::int64_t limit = QueryNumber(call.request, "limit", MostResults);
  if (skip < 0 || limit < 0) throw refusal::Malformed;
  return Results(Ranking(call.db, skip, std::min(limit, MostResults)));
}

HttpResponse GetRecordCount(const Call& call) {
  return JsonResponse(
      {{"count", CountAbove(call.db, QueryNumber(call.request, "above", std::nullopt))}});
}

}  // namespace happo
