// The service's log, on standard error. Never give it a password, a token, an address or a URL.
#pragma once

#include <string_view>

namespace happo {

void Log(std::string_view line);

// One line for whoever watches for attacks, about a refusal that a hostile client would earn:
//   2026-01-02T03:04:05Z refused {"client":"203.0.113.7","user":"3fa9c01d5e","reason":"…"}
// `client` is as `ClientOf` gives it; `user_name` is empty when no account is known (the line then
// holds null). `reason` is for the operator: what was refused and why, without any secret or mail
// address.
void LogRefusal(std::string_view client, std::string_view user_name, std::string_view reason);

}  // namespace happo
