// Logging in and out, and the nickname.
#pragma once

#include "server/routes/call.h"

namespace happo {

HttpResponse PostLogin(const Call& call);
HttpResponse PostLogout(const Call& call);
HttpResponse PutMe(const Call& call);

}  // namespace happo
