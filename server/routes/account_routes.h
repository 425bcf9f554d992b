// Logging in and out, and the nickname.
#pragma once

#include <cstdint>

#include "server/routes/call.h"

namespace happo {

// Before the hash: refuses what a throttle refuses, and ranks the rest by how often their client
// has tried, so that a client that has not failed is heard first.
std::int64_t RankLogin(const Call& call);
HttpResponse PostLogin(const Call& call);
HttpResponse PostLogout(const Call& call);
// The account as the game may have missed it, when a kill lost the answer that set its nickname.
HttpResponse GetMe(const Call& call);
HttpResponse PutMe(const Call& call);

}  // namespace happo
