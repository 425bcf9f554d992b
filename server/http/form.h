// The fields of a submitted HTML form.
#pragma once

#include <string_view>

#include "server/http/message.h"

namespace happo {

// Reads application/x-www-form-urlencoded.
HttpFields ParseForm(std::string_view body);

}  // namespace happo
