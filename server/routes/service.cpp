#include "server/routes/service.h"

#include <map>

#include "server/http/address.h"
#include "server/http/cross_origin.h"
#include "server/http/web_folder.h"
#include "server/model/accounts.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/routes/route_table.h"
#include "server/support/log.h"
#include "server/support/secrets.h"
#include "server/support/text.h"

namespace happo {
namespace {

constexpr std::size_t LongQueue = 4096;
constexpr std::size_t ShortQueue = 256;

// Rounded up: "40秒", "3分".
std::string Told(std::chrono::seconds wait) {
  constexpr std::int64_t Minute = 60;
  if (wait.count() < Minute) return std::to_string(wait.count()) + "秒";
  return std::to_string((wait.count() + Minute - 1) / Minute) + "分";
}

HttpResponse Refuse(const Refusal& refusal) {
  std::string message = refusal.message;
  if (const std::size_t at = message.find("{}"); at != std::string::npos)
    message.replace(at, 2, Told(refusal.wait));
  HttpResponse response = JsonResponse({{"error", message}});
  response.status = refusal.status;
  if (refusal.wait.count() > 0)
    response.headers.emplace_back("Retry-After", std::to_string(refusal.wait.count()));
  return response;
}

// Within a handler: the refusal that tells what went wrong, once it is logged.
Refusal RefusalOfFailure() {
  try {
    throw;
  } catch (const Refusal& refusal) {
    return refusal;
  } catch (const DatabaseError& error) {
    Log(std::string("database: ") + error.what());
    return refusal::DatabaseDown;
  } catch (const MailError& error) {
    Log(std::string("mail: ") + error.what());
    return refusal::MailDown;
  } catch (const std::exception& error) {
    Log(std::string("fault: ") + error.what());
    return refusal::Fault;
  }
}

// Empty when the request has none.
std::string_view BearerToken(const HttpRequest& request) {
  std::string_view token = request.headers["authorization"];
  return AsciiLower(TakeUntil(token, ' ')) == "bearer" ? token : std::string_view();
}

}  // namespace

Service::Service(Database& database, Mailer mailer, ServiceSettings settings)
    : database_(database),
      mailer_(std::move(mailer)),
      settings_(std::move(settings)),
      proxies_(settings_.trusted_proxies),
      readers_(/*threads=*/8, LongQueue),
      // A writer of SQLite runs alone; one of PostgreSQL mostly waits for the disk, beside others.
      writers_(/*threads=*/database.dialect() == Dialect::Sqlite ? 1 : 8, LongQueue),
      // The newest first among equals: whoever comes after a flood of first tries is heard next.
      hashers_(/*threads=*/2, ShortQueue, Workers::Order::NewestFirst),
      mailers_(/*threads=*/4, ShortQueue),
      lookers_(/*threads=*/8, LongQueue, Workers::Order::NewestFirst),
      bad_tokens_(/*times=*/10, std::chrono::minutes(1)),
      sent_lately_(std::chrono::minutes(1)) {}

Handling Service::HandlingOf(const HttpRequest& request) {
  const Route* route = FindRoute(request);
  if (!route || request.too_large) return {};
  Workers* workers = WorkersFor(*route);
  if (!workers || !route->rank)
    return {.workers = workers, .together = route->answer_together != nullptr};
  // The first look reads the database, so it waits for a looker, behind the requests of clients
  // that have sent fewer lately: a flood's own answers, however cheap, never keep another waiting.
  const int lately = sent_lately_.Count(ClientOf(request, proxies_));
  return {.workers = &lookers_, .rank = lately, .look = [this, &request, route, workers] {
            return Looked(request, *route, *workers);
          }};
}

Handling Service::Looked(const HttpRequest& request, const Route& route, Workers& workers) {
  bool looked = false;
  std::int64_t rank = 0;
  std::string client;
  HttpResponse refused = AnswerOrRefuse(request, [&](const Call& call) {
    rank = route.rank(call);
    client = call.client;
    looked = true;
    return HttpResponse();
  });
  if (!looked) return {.answer = std::move(refused)};
  auto [before, hold] = Queue(client);
  return {.workers = &workers, .rank = rank + before, .hold = std::move(hold)};
}

std::pair<std::int64_t, std::shared_ptr<void>> Service::Queue(const std::string& client) {
  const std::scoped_lock lock(queued_mutex_);
  const std::int64_t before = queued_[client]++;
  return {before, std::shared_ptr<void>(nullptr, [this, client](void*) {
            const std::scoped_lock unqueue(queued_mutex_);
            if (--queued_[client] <= 0) queued_.erase(client);
          })};
}

std::optional<std::string> Service::ClientOfPeer(const std::string& peer) {
  if (proxies_.Hold(peer)) return std::nullopt;
  HttpRequest alone;
  alone.peer = peer;
  return ClientOf(alone, proxies_);
}

Workers* Service::WorkersFor(const Route& route) {
  switch (route.work) {
    case Work::Read:
      // A reader of SQLite waits for nobody, and is done sooner than it could be handed over.
      return database_.dialect() == Dialect::Sqlite ? nullptr : &readers_;
    case Work::Write:
      return &writers_;
    case Work::Hash:
      return &hashers_;
    case Work::Mail:
      return &mailers_;
  }
  return nullptr;
}

HttpResponse Service::Answer(const HttpRequest& request) {
  HttpResponse response = AnswerOrRefuse(request, nullptr);
  AllowOrigins(settings_.allowed_origins, request, response);
  return response;
}

HttpResponse Service::TurnAway(const HttpRequest& request) {
  HttpResponse response = Refuse(refusal::Busy);
  AllowOrigins(settings_.allowed_origins, request, response);
  return response;
}

// The routes that answer many together do so each on one connection, and whatever they leave is
// answered alone, which refuses it as it should.
std::vector<HttpResponse> Service::AnswerTogether(std::span<const HttpRequest* const> requests) {
  std::vector<std::optional<HttpResponse>> answers(requests.size());
  std::map<const Route*, std::vector<std::size_t>> by_route;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Route* route = FindRoute(*requests[i]);
    if (route && route->answer_together && !requests[i]->too_large) by_route[route].push_back(i);
  }
  for (const auto& [route, group] : by_route) AnswerGroup(*route, requests, group, answers);
  std::vector<HttpResponse> responses;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!answers[i]) {
      responses.push_back(Answer(*requests[i]));
      continue;
    }
    AllowOrigins(settings_.allowed_origins, *requests[i], *answers[i]);
    responses.push_back(std::move(*answers[i]));
  }
  return responses;
}

// One round trip finds every player, and the route's own answer takes as few as it can. A failure
// answers all of them alike, as each would have been answered alone.
void Service::AnswerGroup(const Route& route, std::span<const HttpRequest* const> requests,
                          std::span<const std::size_t> group,
                          std::span<std::optional<HttpResponse>> answers) {
  const bool players = route.caller == Caller::Player;
  std::vector<std::size_t> at;
  for (const std::size_t i : group) {
    if (HasAppKey(*requests[i], route) && (!players || !BearerToken(*requests[i]).empty()))
      at.push_back(i);
  }
  if (at.empty()) return;
  try {
    const Database::Lease db = database_.Borrow();
    std::vector<Call> calls;
    for (const std::size_t i : at) calls.push_back(CallOf(*requests[i], route, *db));
    if (players) {
      std::vector<std::string_view> tokens;
      for (Call& call : calls) tokens.push_back(call.token = BearerToken(call.request));
      std::vector<std::optional<std::string>> user_names = LoggedInUsers(*db, tokens);
      // Whom it does not find is refused alone, where unknown tokens are counted.
      std::vector<Call> found;
      std::vector<std::size_t> found_at;
      for (std::size_t n = 0; n < calls.size(); ++n) {
        if (!user_names[n]) continue;
        calls[n].user_name = std::move(*user_names[n]);
        found.push_back(std::move(calls[n]));
        found_at.push_back(at[n]);
      }
      calls = std::move(found);
      at = std::move(found_at);
    }
    std::vector<std::optional<HttpResponse>> own(calls.size());
    route.answer_together(calls, own);
    for (std::size_t n = 0; n < calls.size(); ++n) answers[at[n]] = std::move(own[n]);
  } catch (...) {
    const Refusal failure = RefusalOfFailure();
    for (const std::size_t i : at) answers[i] = Refuse(failure);
  }
}

HttpResponse Service::AnswerOrRefuse(const HttpRequest& request, const Step& step) {
  try {
    return Dispatch(request, step);
  } catch (...) {
    return Refuse(RefusalOfFailure());
  }
}

bool Service::HasAppKey(const HttpRequest& request, const Route& route) const {
  return route.caller == Caller::Anyone || settings_.app_key.empty() ||
         SameSecret(request.headers["x-app-key"], settings_.app_key);
}

Call Service::CallOf(const HttpRequest& request, const Route& route, Connection& db) {
  Call call{request, db, mailer_, settings_.public_url, ClientOf(request, proxies_)};
  call.turned_away = &turned_away_;
  if (route.path.ends_with('*'))
    call.rest = std::string_view(request.path).substr(route.path.size() - 1);
  return call;
}

// By the route's answer, unless another step is given.
HttpResponse Service::Dispatch(const HttpRequest& request, const Step& step) {
  if (request.too_large) throw refusal::Oversized;
  const Route* route = FindRoute(request);
  if (!route) return AnswerWithoutRoute(request);
  if (!HasAppKey(request, *route)) throw refusal::WrongAppKey;

  const Database::Lease db = database_.Borrow();
  Call call = CallOf(request, *route, *db);
  if (route->caller == Caller::Player) IdentifyPlayer(call);
  return step ? step(call) : route->answer(call);
}

void Service::IdentifyPlayer(Call& call) {
  const bool sent_one = !call.request.headers["authorization"].empty();
  call.token = BearerToken(call.request);
  std::optional<std::string> user_name;
  if (!call.token.empty()) user_name = LoggedInUser(call.db, call.token);
  if (!user_name) {
    // A game whose log-in has ended sends its old token once or twice, then logs in again.
    if (sent_one && bad_tokens_.Note(call.client))
      LogRefusal(call.client, "", "many unknown tokens within a minute");
    throw refusal::NotLoggedIn;
  }
  call.user_name = std::move(*user_name);
}

HttpResponse Service::AnswerWithoutRoute(const HttpRequest& request) const {
  // A browser asks this before a call from another origin, and sends neither key nor token with it.
  if (request.method == "OPTIONS") return {.status = HttpStatus::NoContent};
  if (IsRoutedPath(request.path)) throw refusal::WrongMethod;
  if (!settings_.web_folder.empty() && (request.method == "GET" || request.method == "HEAD")) {
    if (std::optional<HttpResponse> file = ServeFile(settings_.web_folder, request))
      return std::move(*file);
  }
  throw refusal::NoSuchThing;
}

}  // namespace happo
