/*
 * Adds cross-origin headers for the first entry of the list that matches the request's origin, and
 * the preflight ones for OPTIONS only.
 */
#include "server/http/cross_origin.h"

#include <algorithm>

namespace happo {

void AllowOrigins(const std::vector<std::string>& allowed, const HttpRequest& request,
                  HttpResponse& response) {
  if (allowed.empty()) return;
  // Added even when no origin matches, or a cache could give one origin's response to another.
  response.headers.emplace_back("Vary", "Origin");
  const auto match = std::ranges::find_if(allowed, [&](const std::string& origin) {
    return origin == "*" || origin == request.headers["origin"];
  });
  if (match == allowed.end()) return;

  response.headers.emplace_back("Access-Control-Allow-Origin", *match);
  if (request.method != "OPTIONS") return;
  response.headers.emplace_back("Access-Control-Allow-Methods", "GET, POST, PUT");
  response.headers.emplace_back("Access-Control-Allow-Headers",
                                "Authorization, Content-Type, X-App-Key");
  response.headers.emplace_back("Access-Control-Max-Age", "7200");
}

}  // namespace happo
