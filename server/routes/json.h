// JSON in and out.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "server/http/message.h"

namespace happo {

using Json = nlohmann::json;

// These two refuse the request when it is anything else.
Json BodyObject(const HttpRequest& request);
const std::string& TextMember(const Json& object, std::string_view key);

HttpResponse JsonTextResponse(std::string json);
HttpResponse JsonResponse(const Json& json = Json::object());

bool IsUtf8(const std::string& text);

}  // namespace happo
