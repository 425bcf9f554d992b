/*
 * Reads and writes the one row that each gate id has in `gates`, with a built-in default standing
 * in for the running build's own id.
 */
#include "server/model/gate.h"

#include "platform/settings.h"

namespace happo {

std::optional<Gate> FindGate(Connection& db, std::string_view id) {
  std::optional<Gate> gate;
  if (id == settings::OperationId) gate.emplace().version = settings::Version;
  db.Query("SELECT maintenance, maintenance_text, version FROM gates WHERE id = $1", {id},
           [&](const SqlRow& row) {
             // Replaces the default whole, so a saved row's version holds even where it differs
             // from the build's.
             gate = {row.Int(0) != 0, std::string(row.Text(1)), std::string(row.Text(2))};
           });
  return gate;
}

void SaveGate(Connection& db, std::string_view id, const Gate& gate) {
  db.Execute(
      "INSERT INTO gates VALUES ($1, $2, $3, $4) ON CONFLICT (id) DO UPDATE"
      " SET maintenance = excluded.maintenance, maintenance_text = excluded.maintenance_text,"
      " version = excluded.version",
      {id, std::int64_t{gate.maintenance}, gate.maintenance_text, gate.version});
}

}  // namespace happo
