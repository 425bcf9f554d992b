// A few threads behind a bounded queue. Jobs go by rank, the lowest first; among jobs of one rank,
// the oldest or the newest first. A full queue makes room for a job by dropping the last in line,
// if that one ranks after it, and a job that has waited past its time is dropped too, so that
// better-ranked ones can never keep it waiting for good.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace happo {

class Workers {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Order { OldestFirst, NewestFirst };
  // Run with true on a worker, or with false when it is dropped.
  using Job = std::function<void(bool run)>;

  Workers(int threads, std::size_t queue_limit, Order order = Order::OldestFirst);

  void Submit(Job job, std::int64_t rank, Clock::time_point give_up);

 private:
  using Key = std::pair<std::int64_t, std::int64_t>;  // rank, then turn

  void Work(std::stop_token stop);
  // Under the lock: takes out the jobs that have waited too long.
  std::vector<Job> TakeExpired();

  const std::size_t queue_limit_;
  const Order order_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::int64_t submitted_ = 0;
  std::map<Key, Job> queue_;
  std::deque<std::pair<Clock::time_point, Key>> deadlines_;  // in the order submitted
  std::vector<std::jthread> threads_;  // Last, so that they empty the queue and end before it goes.
};

}  // namespace happo
