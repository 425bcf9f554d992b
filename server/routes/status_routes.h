// What anyone may ask: whether the service is up, and whether the arena is open.
#pragma once

#include "server/routes/call.h"

namespace happo {

HttpResponse GetHealth(const Call& call);
HttpResponse GetOperationData(const Call& call);

}  // namespace happo
