#include "server/model/throttle.h"

#include "server/support/secrets.h"
#include "server/support/unix_time.h"

namespace happo {

bool CountAttempt(Connection& db, std::span<const Limit> limits) {
  constexpr std::chrono::minutes Window{15};
  Transaction transaction(db, Access::Write);
  db.Execute("DELETE FROM attempts WHERE expires_at <= $1", {UnixTime()});
  for (const Limit& limit : limits) {
    const auto made = db.QueryInt(
        "INSERT INTO attempts VALUES ($1, 1, $2)"
        " ON CONFLICT (subject_digest) DO UPDATE SET made = attempts.made + 1 RETURNING made",
        {Digest(limit.subject), UnixTime(Window)});
    if (made > limit.attempts) return false;
  }
  transaction.Commit();
  return true;
}

void ForgiveAttempt(Connection& db, std::span<const Limit> limits) {
  Transaction transaction(db, Access::Write);
  for (const Limit& limit : limits) {
    db.Execute("UPDATE attempts SET made = made - 1 WHERE subject_digest = $1 AND made > 0",
               {Digest(limit.subject)});
  }
  transaction.Commit();
}

}  // namespace happo
