/*
 * Matches a request to the function that answers it, by method and path, over one fixed table.
 * `FindRoute` gives the service the row, from which it also takes the caller check and the worker
 * queue. When no row fits, `IsRoutedPath` tells a wrong method from an unknown path.
 */
#include "server/routes/route_table.h"

#include <algorithm>

#include "server/routes/account_routes.h"
#include "server/routes/record_routes.h"
#include "server/routes/run_routes.h"
#include "server/routes/signup_routes.h"
#include "server/routes/status_routes.h"

namespace happo {
namespace {

using enum Caller;

// clang-format off
constexpr Route Routes[] = {
    {"GET",  "/healthz",            Anyone, Work::Read,  GetHealth},
    {"POST", "/v1/signup",          Game,   Work::Mail,  PostSignup},
    {"GET",  "/v1/confirm",         Anyone, Work::Read,  GetConfirm},
    {"POST", "/v1/confirm",         Anyone, Work::Hash,  PostConfirm},
    {"POST", "/v1/login",           Game,   Work::Hash,  PostLogin, RankLogin},
    {"GET",  "/v1/operationData/*", Game,   Work::Read,  GetOperationData},
    {"POST", "/v1/logout",          Player, Work::Write, PostLogout},
    {"GET",  "/v1/me",              Player, Work::Read,  GetMe},
    {"PUT",  "/v1/me",              Player, Work::Write, PutMe},
    {"PUT",  "/v1/arenaData/me",    Player, Work::Write, PutOwnRecord},
    {"GET",  "/v1/arenaData",       Player, Work::Read,  GetRecords},
    {"GET",  "/v1/arenaData/count", Player, Work::Read,  GetRecordCount, nullptr, GetRecordCounts},
    {"POST", "/v1/rateRuns",        Player, Work::Write, PostRateRun},
    {"POST", "/v1/rateRuns/battle", Player, Work::Write, PostRateBattle},
    {"POST", "/v1/rateRuns/end",    Player, Work::Write, PostRateRunEnd},
};
// clang-format on

bool Covers(const Route& route, std::string_view path) {
  // Only the `*` is cut off, so the slash stays: `/v1/operationData/` is covered, with an empty
  // rest, but `/v1/operationData` is not.
  return route.path.ends_with('*') ? path.starts_with(route.path.substr(0, route.path.size() - 1))
                                   : path == route.path;
}

}  // namespace

// The pointer leads into the static table, so it stays valid and is the same for each request on
// that route; `AnswerTogether` groups requests by it.
const Route* FindRoute(const HttpRequest& request) {
  const std::string_view method =
      request.method == "HEAD" ? "GET" : std::string_view(request.method);
  for (const Route& route : Routes) {
    if (route.method == method && Covers(route, request.path)) return &route;
  }
  return nullptr;
}

// Ignores the method: DELETE on `/v1/me` finds no route, yet is true here and so ends as
// `WrongMethod`, not `NoSuchThing`.
bool IsRoutedPath(std::string_view path) {
  return std::ranges::any_of(Routes, [&](const Route& route) { return Covers(route, path); });
}

}  // namespace happo
