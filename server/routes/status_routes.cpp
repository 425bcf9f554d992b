/*
 * Two read-only replies, each made from a database query run during the call.
 */
#include "server/routes/status_routes.h"

#include "server/model/gate.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/support/text.h"

namespace happo {

HttpResponse GetHealth(const Call& call) {
  // The result is dropped; the query only makes the reply depend on the database.
  call.db.Execute("SELECT version FROM migrations");
  return JsonResponse();
}

HttpResponse GetOperationData(const Call& call) {
  // Other text skips the lookup and is refused like an unknown name.
  const std::optional<Gate> gate =
      IsVisibleAscii(call.rest) ? FindGate(call.db, call.rest) : std::nullopt;
  if (!gate) throw refusal::NoSuchThing;
  return JsonResponse({{"maintenanceFlag", gate->maintenance ? 1 : 0},
                       {"maintenanceText", gate->maintenance_text},
                       {"AppVer", gate->version}});
}

}  // namespace happo
