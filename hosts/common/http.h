// The game's requests and answers as they travel over HTTP.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace happo {

inline constexpr std::chrono::milliseconds HttpTimeout = std::chrono::seconds(10);

struct HttpRequest {
  std::string method;
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;  // empty for a GET
};

HttpRequest ToHttp(const Request& request, std::string_view service_url);

// A success whose body is not a JSON object (a captive portal's page, say) counts as no answer.
Answer ToAnswer(int status, std::string_view body);

}  // namespace happo
