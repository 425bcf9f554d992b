// The commands that reach into the store.
#include <charconv>

#include "hosts/drive/commands.h"

namespace happo::commands {
namespace {

// A float comes back in its fewest digits: 0.1 as it was set, not 0.10000000149011612.
Json Shown(const StoredValue& value) {
  const float* number = std::get_if<float>(&value);
  if (!number) return ToJson(value);
  char digits[32];
  double shortest = 0;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), *number).ptr, shortest);
  return shortest;
}

}  // namespace

Json Get(Driver& driver, std::string_view key) {
  const StoredValues& values = driver.engine().store().values();
  const auto found = values.find(key);
  return {{"value", found == values.end() ? Json() : Shown(found->second)}};
}

Json Set(Driver& driver, std::string_view arguments) {
  const std::string key(TakeWord(arguments));
  const Json json = ParseJson(arguments);
  const auto value = ToStoredValue(json);
  // A save read back holds a whole number beyond an int as the nearest, but a command is refused.
  if (!value || (json.is_number_integer() && ToJson(*value) != json))
    throw CommandError("the value must be a 32-bit int, a float or a text, in JSON");
  driver.SetKey(key, *value);
  return {};
}

Json WholeStore(Driver& driver, std::string_view) {
  Json keys = Json::object();
  for (const auto& [key, value] : driver.engine().store().values()) keys[key] = Shown(value);
  return {{"keys", keys}};
}

Json Restart(Driver& driver, std::string_view) {
  driver.Restart();
  return {};
}

}  // namespace happo::commands
