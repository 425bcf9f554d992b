// Signing up: the mailed link, and the page behind it. The same way replaces a forgotten password.
#pragma once

#include "server/routes/call.h"

namespace happo {

HttpResponse PostSignup(const Call& call);
HttpResponse GetConfirm(const Call& call);
HttpResponse PostConfirm(const Call& call);

}  // namespace happo
