/*
 * Hands a throttled attempt to the tally in `call.turned_away`; when that is null, nothing is
 * noted.
 */
#include "server/routes/waiting.h"

#include "server/support/turned_away.h"

namespace happo {

void NoteWaiting(const Call& call, const std::string& user_name, const Limit& limit) {
  if (call.turned_away)
    call.turned_away->Note(call.client, user_name,
                           "waiting after " + std::string(limit.description));
}

}  // namespace happo
