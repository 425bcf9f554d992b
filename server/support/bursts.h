// Notices when one key comes up many times in a short while. It lives in this process's memory, so
// each process behind a proxy notices only what reaches it, and a restart forgets it.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace happo {

class BurstWatch {
 public:
  BurstWatch(int times, std::chrono::seconds within) : times_(times), within_(within) {}

  // True once a burst: when `key` comes up for the `times`th time within `within` of its first.
  bool Note(const std::string& key);

 private:
  using Clock = std::chrono::steady_clock;
  struct Seen {
    int times;
    Clock::time_point since;
  };

  const int times_;
  const std::chrono::seconds within_;
  std::mutex mutex_;
  std::unordered_map<std::string, Seen> seen_;
};

}  // namespace happo
