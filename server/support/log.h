// The service's log, on standard error. Never give it a password, a token, an address or a URL.
#pragma once

#include <string_view>

namespace happo {

void Log(std::string_view line);

}  // namespace happo
