/*
 * Keeps one row for each limited subject, with the time of its last attempt and the time when all
 * will be forgotten, and derives from those two both the attempts remembered and the wait. Looking
 * only reads; counting, forgiving and forgetting each open a writing transaction and lock the
 * subjects first. Counting passes every limit before it writes a row for any, so an attempt that
 * one limit refuses counts against none.
 */
#include "server/model/throttle.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "server/support/secrets.h"
#include "server/support/unix_time.h"

namespace happo {
namespace {

// A row is kept this long after its attempts are forgotten, which outlasts any wait.
constexpr std::chrono::days Linger{1};

// Each attempt puts off by `forget_one` the moment when all are forgotten, `clear_at`; so
// the attempts still remembered at a moment are what lies between the two, in `forget_one`s.
std::int64_t AttemptsBefore(std::int64_t clear_at, std::int64_t moment, const Backoff& backoff) {
  // Rounds up, so a partly forgotten attempt still counts whole: with a step of 36 s and 40 s
  // left, (40 + 35) / 36 gives 2. The step must be above zero.
  const std::int64_t step = backoff.forget_one.count();
  return clear_at <= moment ? 0 : (clear_at - moment + step - 1) / step;
}

struct Trace {
  std::int64_t last_at;
  std::int64_t clear_at;
};

// Each limit is read, then written from what was read.
void LockSubjects(Connection& db, std::span<const Limit> limits) {
  std::vector<std::string> keys;
  for (const Limit& limit : limits) keys.push_back("attempts " + Digest(limit.subject));
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  db.Lock(views);
}

std::optional<Trace> TraceOf(Connection& db, const Limit& limit) {
  std::optional<Trace> trace;
  db.Query("SELECT last_at, clear_at FROM attempts WHERE subject_digest = $1",
           {Digest(limit.subject)}, [&](const SqlRow& row) {
             trace = Trace{row.Int(0), row.Int(1)};
           });
  return trace;
}

// When the next attempt may come.
std::int64_t ReadyAt(const Trace& trace, const Backoff& backoff) {
  // Counts the attempts as of the last one, not as of now, so the wait does not shrink while it
  // runs.
  return trace.last_at +
         backoff.WaitAfter(AttemptsBefore(trace.clear_at, trace.last_at, backoff)).count();
}

}  // namespace

std::chrono::seconds Backoff::WaitAfter(std::int64_t attempts) const {
  constexpr std::int64_t EnoughDoublings = 30;
  if (attempts < free) return {};
  // The cap keeps the shift within 64 bits however many attempts there are. With 10 free, 60 s
  // first and 900 s longest, 10 attempts give 60 s, 11 give 120 s, and 14 give 960 s, cut to 900
  // s.
  const std::int64_t doublings = std::min(attempts - free, EnoughDoublings);
  return std::min(longest, first * (std::int64_t{1} << doublings));
}

Look LookAtAttempts(Connection& db, std::span<const Limit> limits) {
  const std::int64_t now = UnixTime();
  Look look;
  for (const Limit& limit : limits) {
    const std::optional<Trace> trace = TraceOf(db, limit);
    if (!trace) continue;
    const std::int64_t ready_at = ReadyAt(*trace, limit.backoff);
    // The first limit in the caller's order wins, as in CountAttempt, but the loop goes on because
    // `attempts` is the most over all limits.
    if (ready_at > now && !look.refused_by) {
      look.refused_by = &limit;
      look.wait = std::chrono::seconds(ready_at - now);
    }
    look.attempts = std::max(look.attempts, AttemptsBefore(trace->clear_at, now, limit.backoff));
  }
  return look;
}

Count CountAttempt(Connection& db, std::span<const Limit> limits) {
  const std::int64_t now = UnixTime();
  Transaction transaction(db, Access::Write);
  LockSubjects(db, limits);
  db.Execute("DELETE FROM attempts WHERE clear_at <= $1", {UnixTime(-Linger)});
  std::vector<std::int64_t> clear_at;
  for (const Limit& limit : limits) {
    const std::optional<Trace> trace = TraceOf(db, limit);
    if (trace) {
      const std::int64_t ready_at = ReadyAt(*trace, limit.backoff);
      if (ready_at > now)
        return {.refused_by = &limit, .wait = std::chrono::seconds(ready_at - now)};
    }
    // Starts from now once the old attempts are forgotten; adding to a past time would make this
    // attempt count for less or nothing.
    clear_at.push_back(std::max(trace ? trace->clear_at : now, now) +
                       limit.backoff.forget_one.count());
  }

  Count count;
  for (std::size_t i = 0; i < limits.size(); ++i) {
    const Limit& limit = limits[i];
    db.Execute(
        "INSERT INTO attempts VALUES ($1, $2, $3) ON CONFLICT (subject_digest)"
        " DO UPDATE SET last_at = excluded.last_at, clear_at = excluded.clear_at",
        {Digest(limit.subject), now, clear_at[i]});
    const std::int64_t attempts = AttemptsBefore(clear_at[i], now, limit.backoff);
    const std::chrono::seconds next_wait = limit.backoff.WaitAfter(attempts);
    // This attempt is in the number, so with 10 free the tenth goes through and trips the limit
    // for the eleventh.
    if (next_wait.count() > 0 && !count.tripped) {
      count.tripped = &limit;
      count.attempts = attempts;
      count.next_wait = next_wait;
    }
  }
  transaction.Commit();
  return count;
}

std::string Tripped(const Count& count) {
  return std::to_string(count.attempts) + " " + std::string(count.tripped->description) +
         "; the next waits " + std::to_string(count.next_wait.count()) + " s";
}

void ForgiveAttempt(Connection& db, std::span<const Limit> limits) {
  Transaction transaction(db, Access::Write);
  LockSubjects(db, limits);
  for (const Limit& limit : limits) {
    // `last_at` stays, yet one attempt fewer can shorten the wait reckoned from it. A subject
    // without a row gets none.
    db.Execute("UPDATE attempts SET clear_at = clear_at - $1 WHERE subject_digest = $2",
               {limit.backoff.forget_one.count(), Digest(limit.subject)});
  }
  transaction.Commit();
}

void ForgetAttempts(Connection& db, const Limit& limit) {
  Transaction transaction(db, Access::Write);
  LockSubjects(db, {&limit, 1});
  db.Execute("DELETE FROM attempts WHERE subject_digest = $1", {Digest(limit.subject)});
  transaction.Commit();
}

}  // namespace happo
