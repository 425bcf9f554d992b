// Lets a copy of the phone build on another host call the service.
#pragma once

#include <string>
#include <vector>

#include "server/http/message.h"

namespace happo {

// Adds the headers that a browser asks for, when the request's origin is one of `allowed` or "*"
// is.
void AllowOrigins(const std::vector<std::string>& allowed, const HttpRequest& request,
                  HttpResponse& response);

}  // namespace happo
