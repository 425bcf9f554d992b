// What the service takes for a mail address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace happo {

// Trimmed and in lower case, as phone keyboards add blanks and capitals. Never holds anything that
// could end a header.
std::optional<std::string> ParseMailAddress(std::string_view text);

}  // namespace happo
