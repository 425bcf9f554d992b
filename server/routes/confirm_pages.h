// The pages that a mailed link leads to. Their arguments go into the HTML as they are: never pass a
// caller's own text.
#pragma once

#include <string_view>

#include "server/http/message.h"

namespace happo {

// In characters.
inline constexpr int ShortestPassword = 8;
inline constexpr int LongestPassword = 128;

// `token` is one that the service issued.
HttpResponse PasswordPage(std::string_view token, std::string_view complaint);
HttpResponse NoticePage(std::string_view title, std::string_view text);

}  // namespace happo
