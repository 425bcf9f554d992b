/*
 * Note adds to a tally per client, user and reason, and Tell moves finished tallies out of the map
 * and logs them. A background thread calls Tell about once a second. The mutex guards the map
 * alone, so logging never holds up Note.
 */
#include "server/support/turned_away.h"

#include "server/support/log.h"

namespace happo {
namespace {

using namespace std::chrono_literals;

constexpr auto Window = 1min;
// Enough for every client of a busy minute; past that, a flood of made-up ones is told sooner.
constexpr std::size_t MostTallies = 10'000;

}  // namespace

TurnedAway::TurnedAway()
    : teller_([this](std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
          // The predicate is never true, so only the second running out or a stop ends the wait.
          wake_.wait_for(lock, stop, 1s, [] { return false; });
          // Tell takes the same mutex, which cannot be locked twice.
          lock.unlock();
          Tell(false);
          lock.lock();
        }
      }) {}

TurnedAway::~TurnedAway() {
  teller_.request_stop();
  // Once the thread has ended, the last Tell reports tallies of any age.
  teller_.join();
  Tell(true);
}

bool TurnedAway::Note(const std::string& client, const std::string& user_name,
                      const std::string& what) {
  bool first = false, crowded = false;
  {
    const std::scoped_lock lock(mutex_);
    Tally& tally =
        tallies_.try_emplace({client, user_name, what}, Tally{Clock::now()}).first->second;
    first = ++tally.count == 1;
    crowded = tallies_.size() >= MostTallies;
  }
  if (crowded) Tell(true);
  return first;
}

void TurnedAway::Tell(bool all) {
  std::map<Key, Tally> ended;
  {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    for (auto tally = tallies_.begin(); tally != tallies_.end();) {
      if (all || now - tally->second.since >= Window) {
        // The iterator moves on before its node is taken out, and so stays valid.
        ended.insert(tallies_.extract(tally++));
      } else {
        ++tally;
      }
    }
  }
  for (const auto& [key, tally] : ended) {
    const auto& [client, user_name, what] = key;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::min<Clock::duration>(Clock::now() - tally.since, Window));
    LogRefusal(client, user_name,
               std::to_string(tally.count) + " turned away in " + std::to_string(seconds.count()) +
                   " s, " + what);
  }
}

}  // namespace happo
