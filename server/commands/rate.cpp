/*
 * Saves one player's rating and reports the result: success on standard output, a missing record
 * on standard error and as false.
 */
#include "server/commands/rate.h"

#include <cstdio>

#include "server/model/records.h"

namespace happo {

bool SetRating(Database& database, const std::string& user_name, int rating) {
  const Database::Lease db = database.Borrow();
  if (!SaveRating(*db, user_name, rating)) {
    std::fprintf(stderr, "%s has no record\n", user_name.c_str());
    return false;
  }
  std::printf("%s is rated %d\n", user_name.c_str(), rating);
  return true;
}

}  // namespace happo
