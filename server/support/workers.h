// A few threads behind a bounded queue. Jobs go by rank, the lowest first; among jobs of one rank,
// the oldest or the newest first. A full queue makes room for a job by dropping the last in line,
// if that one ranks after it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace happo {

class Workers {
 public:
  enum class Order { OldestFirst, NewestFirst };
  // Run with true on a worker, or with false, at once, when it is dropped.
  using Job = std::function<void(bool run)>;

  Workers(int threads, std::size_t queue_limit, Order order = Order::OldestFirst);

  void Submit(Job job, std::int64_t rank = 0);

 private:
  void Work(std::stop_token stop);

  const std::size_t queue_limit_;
  const Order order_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::int64_t submitted_ = 0;
  std::multimap<std::pair<std::int64_t, std::int64_t>, Job> queue_;  // by rank, then turn
  std::vector<std::jthread> threads_;  // Last, so that they empty the queue and end before it goes.
};

}  // namespace happo
