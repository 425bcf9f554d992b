// Limits on how often something may be tried. They are counted in the database, so they hold across
// processes.
#pragma once

#include <span>
#include <string>

#include "server/db/connection.h"

namespace happo {

struct Limit {
  std::string subject;
  int attempts;  // Within a quarter of an hour of the first.
};

// Counts one attempt against each limit. False, with nothing counted, when any is used up.
bool CountAttempt(Connection& db, std::span<const Limit> limits);

// Takes back an attempt that proved harmless.
void ForgiveAttempt(Connection& db, std::span<const Limit> limits);

}  // namespace happo
