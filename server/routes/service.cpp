#include "server/routes/service.h"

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
      bad_tokens_(/*times=*/10, std::chrono::minutes(1)) {}

Handling Service::HandlingOf(const HttpRequest& request) {
  const Route* route = FindRoute(request);
  if (!route || request.too_large) return {};
  Workers* workers = WorkersFor(*route);
  if (!workers || !route->rank) return {.workers = workers};
  bool looked = false;
  std::int64_t rank = 0;
  std::string client;
  HttpResponse refused = AnswerOrRefuse(request, [&](const Call& call) {
    rank = route->rank(call);
    client = call.client;
    looked = true;
    return HttpResponse();
  });
  if (!looked) return {.answer = std::move(refused)};
  auto [before, hold] = Queue(client);
  return {.workers = workers, .rank = rank + before, .hold = std::move(hold)};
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

HttpResponse Service::AnswerOrRefuse(const HttpRequest& request, const Step& step) {
  try {
    return Dispatch(request, step);
  } catch (const Refusal& refusal) {
    return Refuse(refusal);
  } catch (const DatabaseError& error) {
    Log(std::string("database: ") + error.what());
    return Refuse(refusal::DatabaseDown);
  } catch (const MailError& error) {
    Log(std::string("mail: ") + error.what());
    return Refuse(refusal::MailDown);
  } catch (const std::exception& error) {
    Log(std::string("fault: ") + error.what());
    return Refuse(refusal::Fault);
  }
}

// By the route's answer, unless another step is given.
HttpResponse Service::Dispatch(const HttpRequest& request, const Step& step) {
  if (request.too_large) throw refusal::Oversized;
  const Route* route = FindRoute(request);
  if (!route) return AnswerWithoutRoute(request);
  const bool needs_key = route->caller != Caller::Anyone && !settings_.app_key.empty();
  if (needs_key && !SameSecret(request.headers["x-app-key"], settings_.app_key))
    throw refusal::WrongAppKey;

  const Database::Lease db = database_.Borrow();
  Call call{request, *db, mailer_, settings_.public_url, ClientOf(request, proxies_)};
  call.turned_away = &turned_away_;
  if (route->path.ends_with('*'))
    call.rest = std::string_view(request.path).substr(route->path.size() - 1);
  if (route->caller == Caller::Player) IdentifyPlayer(call);
  return step ? step(call) : route->answer(call);
}

void Service::IdentifyPlayer(Call& call) {
  call.token = call.request.headers["authorization"];
  const bool sent_one = !call.token.empty();
  std::optional<std::string> user_name;
  if (AsciiLower(TakeUntil(call.token, ' ')) == "bearer")
    user_name = LoggedInUser(call.db, call.token);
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
