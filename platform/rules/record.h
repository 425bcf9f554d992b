// What the arena service and the game exchange: a record of named ints and texts.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace happo {

using Field = std::variant<int, std::string>;
using Record = std::map<std::string, Field, std::less<>>;

}  // namespace happo
