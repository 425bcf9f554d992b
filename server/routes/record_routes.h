// Publishing a deck and a rating, and reading everyone's.
#pragma once

#include "server/routes/call.h"

namespace happo {

HttpResponse PutOwnRecord(const Call& call);
HttpResponse GetRecords(const Call& call);
HttpResponse GetRecordCount(const Call& call);

}  // namespace happo
