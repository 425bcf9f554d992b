/*
 * Turns a game request into a plain HTTP message and a raw reply back into records, leaving the
 * sending to its caller. Both directions go through the JSON helpers, so bodies follow one set of
 * conversion rules.
 */
#include "hosts/common/http.h"

#include "hosts/common/json.h"
#include "platform/rules/strings.h"
#include "platform/settings.h"

namespace happo {
namespace {

constexpr int NoContent = 204, FirstRefusal = 400;

const char* NameOf(Request::Method method) {
  switch (method) {
    case Request::Method::Get:
      return "GET";
    case Request::Method::Post:
      return "POST";
    case Request::Method::Put:
      return "PUT";
  }
}

}  // namespace

HttpRequest ToHttp(const Request& request, std::string_view service_url) {
  // Drops one slash, so that "host/" and "/path" join as "host/path".
  if (service_url.ends_with('/')) service_url.remove_suffix(1);
  HttpRequest http{NameOf(request.method), Cat(service_url, request.path)};
  if (!settings::AppKey.empty()) http.headers["X-App-Key"] = settings::AppKey;
  if (!request.token.empty()) http.headers["Authorization"] = Cat("Bearer ", request.token);
  if (request.method != Request::Method::Get) {
    http.headers["Content-Type"] = "application/json";
    http.body = JsonText(ToJson(request.body));
  }
  return http;
}

Answer ToAnswer(int status, std::string_view body) {
  const Json json = ParseJson(body);
  // An empty 204 stays 204 and a 502 with an HTML page stays 502, but a 200 with that page becomes
  // 0.
  if (!json.is_object()) return {status == NoContent || status >= FirstRefusal ? status : 0};

  Answer answer{status, ToRecord(json)};
  if (const auto results = json.find("results"); results != json.end() && results->is_array()) {
    answer.results.emplace();
    // An entry that is not an object still adds an empty record, keeping positions aligned.
    for (const Json& result : *results) answer.results->push_back(ToRecord(result));
  }
  return answer;
}

}  // namespace happo
