// Rate runs: begun, fought battle by battle and closed by the service, which alone moves a rating.
#pragma once

#include "server/routes/call.h"

namespace happo {

// {deck keys…, "FloorElement"} → {"run", "Rate"}
HttpResponse PostRateRun(const Call& call);
// {"run", "battle"} → {"battle", "seed", "opponent"}
HttpResponse PostRateBattle(const Call& call);
// {"run"} → {"Rate", "RateChange", "outcomes", "reward"}; the outcomes as "1,2,3"
HttpResponse PostRateRunEnd(const Call& call);

}  // namespace happo
