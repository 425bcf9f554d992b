#include "server/support/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace happo {

void Log(std::string_view line) {
  static std::mutex mutex;
  static std::string last_line;
  static std::time_t last_time = 0;

  const std::time_t now = std::time(nullptr);
  const std::scoped_lock lock(mutex);
  // An outage fails every request alike; one line a second tells it as well.
  if (now == last_time && line == last_line) return;
  last_time = now;
  last_line = line;

  std::tm utc{};
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%FT%TZ", gmtime_r(&now, &utc));
  std::fprintf(stderr, "%s %s\n", stamp, last_line.c_str());
}

void LogRefusal(std::string_view client, std::string_view user_name, std::string_view reason) {
  using Fields = nlohmann::ordered_json;
  const Fields fields = {{"client", client},
                         {"user", user_name.empty() ? Fields() : Fields(user_name)},
                         {"reason", reason}};
  // What came from outside may be anything: escaped, and never a broken line.
  Log("refused " + fields.dump(-1, ' ', false, Fields::error_handler_t::replace));
}

}  // namespace happo
