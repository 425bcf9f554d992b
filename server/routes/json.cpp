#include "server/routes/json.h"

#include "server/routes/refusal.h"

namespace happo {

Json BodyObject(const HttpRequest& request) {
  Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  // The parser takes a NUL for the end, and would overlook what follows it.
  if (!body.is_object() || request.body.find('\0') != std::string::npos) throw refusal::Malformed;
  return body;
}

const std::string& TextMember(const Json& object, std::string_view key) {
  const auto member = object.find(key);
  if (member == object.end() || !member->is_string()) throw refusal::Malformed;
  return member->get_ref<const std::string&>();
}

HttpResponse JsonTextResponse(std::string json) {
  return {.headers = {{"Content-Type", "application/json; charset=utf-8"},
                      {"Cache-Control", "no-store"}},
          .body = std::move(json)};
}

HttpResponse JsonResponse(const Json& json) { return JsonTextResponse(json.dump()); }

bool IsUtf8(const std::string& text) {
  // Dropping the broken bytes and replacing them come to the same only when there are none.
  const auto dumped = [&](Json::error_handler_t handler) {
    return Json(text).dump(-1, ' ', false, handler);
  };
  return dumped(Json::error_handler_t::ignore) == dumped(Json::error_handler_t::replace);
}

}  // namespace happo
