// Limits on how often something may be tried. A limit lets a few attempts through at once, then
// makes each further one wait, twice as long each time up to a longest wait, and forgets attempts
// one by one as time passes. So it slows whoever keeps trying and never locks anybody out: the
// waits are short, and a quiet while undoes them. Counted in the database, so they hold across
// processes.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "server/db/connection.h"

namespace happo {

struct Backoff {
  int free;                         // Attempts in a row that wait for nothing.
  std::chrono::seconds first;       // The wait after those, doubled after each further attempt,
  std::chrono::seconds longest;     // up to this.
  std::chrono::seconds forget_one;  // How long it takes to forget one attempt.

  // What the next attempt waits for after `attempts` in a row.
  std::chrono::seconds WaitAfter(std::int64_t attempts) const;
};

struct Limit {
  std::string subject;           // Stored only as a digest.
  std::string_view description;  // For the log, so with no secret and no address in it.
  Backoff backoff;
};

struct Count {
  const Limit* refused_by = nullptr;  // Then nothing was counted, and the attempt must wait
  std::chrono::seconds wait{};        // this long.
  const Limit* tripped = nullptr;     // Else the first limit that the next attempt now waits for,
  std::int64_t attempts = 0;          // after this many in a row,
  std::chrono::seconds next_wait{};   // this long.
};

// Counts one attempt against each limit, unless one of them makes it wait.
Count CountAttempt(Connection& db, std::span<const Limit> limits);

struct Look {
  const Limit* refused_by = nullptr;  // As CountAttempt would refuse it now,
  std::chrono::seconds wait{};        // for this long.
  std::int64_t attempts = 0;          // The most that any limit remembers.
};

// What CountAttempt would say, by reading alone: so that what it would refuse costs no write and no
// wait, while it still decides.
Look LookAtAttempts(Connection& db, std::span<const Limit> limits);

// How a limit tripped, for the log: "10 failed log-ins …; the next waits 60 s".
std::string Tripped(const Count& count);

// Takes back an attempt that proved harmless.
void ForgiveAttempt(Connection& db, std::span<const Limit> limits);

// Forgets every attempt, as after proof that the one trying is the owner.
void ForgetAttempts(Connection& db, const Limit& limit);

}  // namespace happo
