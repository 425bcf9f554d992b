/*
 * Converts between JSON and the game's variant-based values. Writing visits whichever alternative
 * is held; reading checks type and range first, so unsuitable input is left out or reported as
 * empty instead of throwing.
 */
#include "hosts/common/json.h"

#include <limits>

namespace happo {
namespace {

constexpr int MaxDepth = 16;

template <class T>
bool Fits(const Json& number) {
  // Compares as double, which holds the limits of both int and float exactly.
  const double value = number.get<double>();
  return std::numeric_limits<T>::lowest() <= value && value <= std::numeric_limits<T>::max();
}

bool IsInt(const Json& json) { return json.is_number_integer() && Fits<int>(json); }

Json ObjectOf(const auto& variants) {
  Json object = Json::object();
  for (const auto& [key, variant] : variants) {
    object[key] = std::visit([](const auto& value) { return Json(value); }, variant);
  }
  return object;
}

}  // namespace

Json ParseJson(std::string_view text) {
  bool too_deep = false;
  // Rejecting an event only drops that part of the document, so the flag is needed to discard the
  // whole. A depth of 16 passes; 17 sets it.
  const auto watch_depth = [&](int depth, Json::parse_event_t, Json&) {
    too_deep |= depth > MaxDepth;
    return !too_deep;
  };
  Json json = Json::parse(text, watch_depth, /*allow_exceptions=*/false);
  if (too_deep) return Json::value_t::discarded;
  return json;
}

std::string JsonText(const Json& json) {
  // The default error handler would throw on invalid UTF-8.
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json ToJson(const Record& record) { return ObjectOf(record); }

Json ToJson(const StoredValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

Json ToJson(const StoredValues& values) { return ObjectOf(values); }

Record ToRecord(const Json& json) {
  Record record;
  if (!json.is_object()) return record;
  for (const auto& [key, value] : json.items()) {
    // Booleans become 1 or 0. From {"a": true, "b": 3000000000, "c": 1.5} only a is kept.
    if (IsInt(value) || value.is_boolean()) record[key] = value.get<int>();
    if (value.is_string()) record[key] = value.get<std::string>();
  }
  return record;
}

std::optional<StoredValue> ToStoredValue(const Json& json) {
  if (json.is_number_integer()) return NearestInt(json.get<double>());
  // A number such as 1e39 exceeds float and falls through to nullopt.
  if (json.is_number_float() && Fits<float>(json)) return json.get<float>();
  if (json.is_string()) return json.get<std::string>();
  return std::nullopt;
}

}  // namespace happo
