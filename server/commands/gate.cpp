/*
 * Changes what the options give within one writing transaction, and prints the gate once that is
 * committed.
 */
#include "server/commands/gate.h"

#include <cstdio>

#include "platform/settings.h"
#include "server/model/gate.h"
#include "server/routes/json.h"

namespace happo {

void ChangeGate(Database& database, const GateOptions& options) {
  if (!IsUtf8(options.version.value_or("")) || !IsUtf8(options.maintenance.value_or(""))) {
    throw std::invalid_argument("the version and the maintenance text must be UTF-8");
  }
  const Database::Lease db = database.Borrow();
  Transaction transaction(*db, Access::Write);
  // Taken before the read, so that another writer that takes this key cannot change the gate
  // between the read and the save.
  db->Lock("gate");
  Gate gate = FindGate(*db, settings::OperationId).value();
  if (options.version) gate.version = *options.version;
  // A maintenance text wins over `open`; `open` alone clears both the flag and the text.
  if (options.maintenance || options.open) {
    gate.maintenance = options.maintenance.has_value();
    gate.maintenance_text = options.maintenance.value_or("");
  }
  if (options.version || options.maintenance || options.open)
    SaveGate(*db, settings::OperationId, gate);
  transaction.Commit();

  const std::string state =
      gate.maintenance ? "under maintenance: " + gate.maintenance_text : "open";
  std::printf("version %s, %s\n", gate.version.c_str(), state.c_str());
}

}  // namespace happo
