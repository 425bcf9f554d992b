// A deck in a request, as only the game could have made it. Whatever is refused here is also told
// to the security log.
#pragma once

#include <string>

#include "server/routes/call.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"

namespace happo {

// Logs the refusal, with the client and the account, and throws it.
[[noreturn]] void RefuseAndLog(const Call& call, const Refusal& refusal, std::string_view reason);

// The values of `DeckKeys`, joined by commas. A body may also hold the two names, which count for
// nothing, and the keys in `also`; a rating is refused.
std::string CheckedDeck(const Call& call, const Json& body, std::size_t also = 0);

}  // namespace happo
