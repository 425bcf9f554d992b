// The "operationData" record, by which the operator closes the arena or requires a version of the
// game.
#pragma once

#include <optional>
#include <string>

#include "server/db/connection.h"

namespace happo {

struct Gate {
  bool maintenance = false;
  std::string maintenance_text;
  std::string version;
};

// The gate that this build of the game asks for always exists: until it is set, it is open to this
// build's version.
std::optional<Gate> FindGate(Connection& db, std::string_view id);
void SaveGate(Connection& db, std::string_view id, const Gate& gate);

}  // namespace happo
