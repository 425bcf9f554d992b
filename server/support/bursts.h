// Notices when one key comes up many times in a short while. It lives in this process's memory, so
// each process behind a proxy notices only what reaches it, and a restart forgets it.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace happo {

class RecentCounts {
 public:
  explicit RecentCounts(std::chrono::seconds within) : within_(within) {}

  // How many times `key` has come up, this one included, since its first within `within`.
  int Count(const std::string& key);

 private:
  using Clock = std::chrono::steady_clock;
  struct Seen {
    int times;
    Clock::time_point since;
  };

  const std::chrono::seconds within_;
  std::mutex mutex_;
  std::unordered_map<std::string, Seen> seen_;
};

class BurstWatch {
 public:
  BurstWatch(int times, std::chrono::seconds within) : times_(times), counts_(within) {}

  // True once a burst: when `key` comes up for the `times`th time within `within` of its first.
  bool Note(const std::string& key) { return counts_.Count(key) == times_; }

 private:
  const int times_;
  RecentCounts counts_;
};

}  // namespace happo
