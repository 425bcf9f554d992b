// A few threads behind a bounded queue.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace happo {

class Workers {
 public:
  Workers(int threads, std::size_t queue_limit);

  // False, with the job dropped, when the queue is full.
  bool Submit(std::function<void()> job);

 private:
  void Work(std::stop_token stop);

  const std::size_t queue_limit_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::jthread> threads_;  // Last, so that they empty the queue and end before it goes.
};

}  // namespace happo
