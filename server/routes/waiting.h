// The attempts that a throttle turns away, which the security log counts rather than lists.
#pragma once

#include <string>

#include "server/model/throttle.h"
#include "server/routes/call.h"

namespace happo {

void NoteWaiting(const Call& call, const std::string& user_name, const Limit& limit);

}  // namespace happo
