/*
 * Takes a player's own deck, and serves the ranking, one player's record, or the number of records
 * above a rating. A deck passes its check before anything is stored, and records go out as JSON
 * text put together by hand. Counts can also be answered for many calls with one read, which fills
 * in only the answers it can give.
 */
#include "server/routes/record_routes.h"

#include <utility>
#include <vector>

#include "arena/rules/record_keys.h"
#include "server/model/accounts.h"
#include "server/model/rank_tree.h"
#include "server/model/records.h"
#include "server/routes/deck_check.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/support/text.h"

namespace happo {
namespace {

// Both the default and the ceiling: a limit of 500 gives at most 100 records.
constexpr std::int64_t MostResults = 100;

// None when it is not there or not a number.
std::optional<std::int64_t> NumberIn(const HttpRequest& request, std::string_view name) {
  const std::optional<std::string_view> text = request.query.Find(name);
  return text ? ParseInt64(*text) : std::nullopt;
}

std::int64_t QueryNumber(const HttpRequest& request, std::string_view name,
                         std::optional<std::int64_t> absent) {
  // The default stands in only for an absent number; one that is there but cannot be read is
  // refused. With no default, the number is required.
  const std::optional<std::int64_t> number =
      request.query.Find(name) ? NumberIn(request, name) : absent;
  if (!number) throw refusal::Malformed;
  return *number;
}

// Written by hand, many times faster than through a tree of values. Neither kind of name can need
// escaping.
void AppendRecord(const StoredRecord& record, std::string& json) {
  // The value must be finished JSON, so names bring their own quotes and numbers go bare.
  const auto member = [&](const RecordKey& key, std::string_view value) {
    json.append("\"").append(key.name).append("\":").append(value).append(",");
  };
  json += '{';
  member(RateKey, std::to_string(record.rating));
  member(NickNameKey, '"' + record.nickname + '"');
  member(UserNameKey, '"' + record.user_name + '"');
  std::string_view deck = record.deck;
  // Values pair with keys by position alone, so the order of `DeckKeys` must stay the one in which
  // stored decks were joined.
  for (const RecordKey& key : DeckKeys) member(key, TakeUntil(deck, ','));
  // Every member ends in a comma, and the last one becomes the closing brace.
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

// A new record starts at the starting rating; an old one keeps its own, which only battles move.
HttpResponse PutOwnRecord(const Call& call) {
  const Json body = BodyObject(call.request);
  const std::string deck = CheckedDeck(call, body);
  const std::string nickname = NickNameOf(call.db, call.user_name);
  // The nickname comes from the account, not from the body, and without one nothing is saved.
  if (nickname.empty()) throw refusal::NoNickName;
  SaveDeck(call.db, call.user_name, nickname, deck);
  return JsonResponse();
}

HttpResponse GetRecords(const Call& call) {
  if (const auto user_name = call.request.query.Find(UserNameKey.name)) {
    // A name with other characters gets the same empty list as an unknown one, not a refusal.
    // `skip` and `limit` are not read here.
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

// Those that `GetRecordCount` would refuse are left to it.
void GetRecordCounts(std::span<const Call> calls, std::span<std::optional<HttpResponse>> answers) {
  // `asking[n]` is the index of the call that gave `ratings[n]`. If the second of three calls has
  // no readable number, `asking` is {0, 2}, `counts[1]` goes to `answers[2]`, and `answers[1]`
  // stays as it came. So `answers` must be as long as `calls`.
  std::vector<std::size_t> asking;
  std::vector<std::int64_t> ratings;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (const std::optional<std::int64_t> rating = NumberIn(calls[i].request, "above")) {
      asking.push_back(i);
      ratings.push_back(*rating);
    }
  }
  if (asking.empty()) return;
  // One connection, the first asking call's, reads for them all.
  const std::vector<std::int64_t> counts = CountsAbove(calls[asking.front()].db, ratings);
  for (std::size_t n = 0; n < asking.size(); ++n)
    answers[asking[n]] = JsonResponse({{"count", counts[n]}});
}

}  // namespace happo
