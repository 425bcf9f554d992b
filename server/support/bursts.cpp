#include "server/support/bursts.h"

#include <cstddef>

namespace happo {
namespace {

// Enough for every client of a busy minute; a flood of made-up ones only empties it sooner.
constexpr std::size_t MostKeys = 10'000;

}  // namespace

int RecentCounts::Count(const std::string& key) {
  const Clock::time_point now = Clock::now();
  const std::scoped_lock lock(mutex_);
  if (seen_.size() >= MostKeys) {
    std::erase_if(seen_, [&](const auto& entry) { return now - entry.second.since > within_; });
    if (seen_.size() >= MostKeys) seen_.clear();
  }
  Seen& seen = seen_.try_emplace(key, Seen{0, now}).first->second;
  if (now - seen.since > within_) seen = {0, now};
  return ++seen.times;
}

}  // namespace happo
