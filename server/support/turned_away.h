// Counts what is turned away over and over, such as the attempts of a client that a throttle makes
// wait, and tells the security log once a minute for each client and reason, with the count: one
// line however many come, and none for a quiet minute. Each process counts what reaches it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

namespace happo {

class TurnedAway {
 public:
  TurnedAway();
  ~TurnedAway();  // Tells what it holds.

  // `what` is for the operator, after the count: "waiting after failed log-ins from this client".
  // True for the first of a minute's count.
  bool Note(const std::string& client, const std::string& user_name, const std::string& what);

 private:
  using Clock = std::chrono::steady_clock;
  using Key = std::tuple<std::string, std::string, std::string>;
  struct Tally {
    Clock::time_point since;
    long count = 0;
  };

  void Tell(bool all);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::map<Key, Tally> tallies_;
  std::jthread teller_;  // Last, so that it ends before the rest goes.
};

}  // namespace happo
