#include "server/support/workers.h"

#include <optional>

namespace happo {

Workers::Workers(int threads, std::size_t queue_limit, Order order)
    : queue_limit_(queue_limit), order_(order) {
  for (int i = 0; i < threads; ++i)
    threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void Workers::Submit(Job job, std::int64_t rank) {
  std::optional<Job> dropped;
  {
    const std::scoped_lock lock(mutex_);
    const std::int64_t turn = order_ == Order::OldestFirst ? submitted_ : -submitted_;
    ++submitted_;
    const std::pair key{rank, turn};
    const bool full = queue_.size() >= queue_limit_;
    if (full && !(key < std::prev(queue_.end())->first)) {
      dropped = std::move(job);
    } else {
      if (full) {
        dropped = std::move(std::prev(queue_.end())->second);
        queue_.erase(std::prev(queue_.end()));
      }
      queue_.emplace(key, std::move(job));
    }
  }
  if (dropped) (*dropped)(false);
  wake_.notify_one();
}

void Workers::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
    const Job job = std::move(queue_.begin()->second);
    queue_.erase(queue_.begin());
    lock.unlock();
    job(true);
  }
}

}  // namespace happo
