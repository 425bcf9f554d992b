// `happo-arena gate`
#pragma once

#include <optional>
#include <string>

#include "server/db/database.h"

namespace happo {

// What is not given stays as it is.
struct GateOptions {
  std::optional<std::string> version;
  std::optional<std::string> maintenance;
  bool open = false;
};

// Changes the gate, and prints how it stands.
void ChangeGate(Database& database, const GateOptions& options);

}  // namespace happo
