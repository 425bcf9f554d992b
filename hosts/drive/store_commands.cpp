// The commands that reach into the store.
#include "hosts/drive/commands.h"

namespace happo::commands {

Json Get(Driver& driver, std::string_view key) {
  const StoredValues& values = driver.engine().store().values();
  const auto found = values.find(key);
  return {{"value", found == values.end() ? Json() : ToJson(found->second)}};
}

Json Set(Driver& driver, std::string_view arguments) {
  const std::string key(TakeWord(arguments));
  const auto value = ToStoredValue(ParseJson(arguments));
  if (!value) throw CommandError("the value must be a 32-bit int, a float or a text, in JSON");
  driver.SetKey(key, *value);
  return {};
}

Json WholeStore(Driver& driver, std::string_view) {
  return {{"keys", ToJson(driver.engine().store().values())}};
}

Json Restart(Driver& driver, std::string_view) {
  driver.Restart();
  return {};
}

}  // namespace happo::commands
