#include "server/commands/seed.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "server/model/house_opponents.h"

namespace happo {

void Seed(Database& database, int count) {
  // One transaction each: large enough to be quick, short enough for a running service's writers to
  // wait out.
  constexpr std::size_t BatchSize = 50'000;
  const char line_end = isatty(STDERR_FILENO) ? '\r' : '\n';
  const Database::Lease db = database.Borrow();
  HouseOpponents house(std::random_device{}());

  // In ranking order, the records are appended instead of scattered over the table.
  std::vector<int> ratings(count);
  std::ranges::generate(ratings, [&] { return house.DrawRating(); });
  std::ranges::sort(ratings, std::greater{});

  std::vector<StoredRecord> batch;
  int made = 0;
  for (const int rating : ratings) {
    batch.push_back(house.Make(rating));
    if (++made < count && batch.size() < BatchSize) continue;
    AddRecords(*db, batch);
    batch.clear();
    if (made < count) std::fprintf(stderr, "%d / %d%c", made, count, line_end);
  }
  std::printf("added %d house opponents\n", count);
}

}  // namespace happo
