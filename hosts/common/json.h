// The game's records and stored values as JSON, the same on every host.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/rules/store.h"

namespace happo {

using Json = nlohmann::json;

// A text that is not JSON, or is nested absurdly deep, gives a value that is_discarded().
Json ParseJson(std::string_view text);
// One line. Bytes that are not UTF-8 come out as U+FFFD.
std::string JsonText(const Json& json);

Json ToJson(const Record& record);
Json ToJson(const StoredValue& value);
Json ToJson(const StoredValues& values);

// The members of an object that a record can hold.
Record ToRecord(const Json& json);
// A number written with a point is a float, and one without is the nearest int.
std::optional<StoredValue> ToStoredValue(const Json& json);

}  // namespace happo
