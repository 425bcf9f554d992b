// Publishing a deck and a rating, and reading everyone's.
#pragma once

#include <optional>
#include <span>

#include "server/routes/call.h"

namespace happo {

HttpResponse PutOwnRecord(const Call& call);
HttpResponse GetRecords(const Call& call);
HttpResponse GetRecordCount(const Call& call);
void GetRecordCounts(std::span<const Call> calls, std::span<std::optional<HttpResponse>> answers);

}  // namespace happo
