/*
 * Submit files jobs in a map sorted by rank and turn, and the workers take them from its front.
 * Both first clear out jobs past their time. Jobs are called outside the lock, so one may itself
 * call Submit.
 */
#include "server/support/workers.h"

#include <optional>

namespace happo {

Workers::Workers(int threads, std::size_t queue_limit, Order order)
    : queue_limit_(queue_limit), order_(order) {
  for (int i = 0; i < threads; ++i)
    threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

void Workers::Submit(Job job, std::int64_t rank, Clock::time_point give_up) {
  std::optional<Job> dropped;
  std::vector<Job> expired;
  {
    const std::scoped_lock lock(mutex_);
    expired = TakeExpired();
    // The third job gets turn 2, or -2 when the newest goes first, which sorts it ahead of -1.
    const Key key{rank, order_ == Order::OldestFirst ? submitted_ : -submitted_};
    ++submitted_;
    const bool full = queue_.size() >= queue_limit_;
    // A newcomer that would be last in a full queue is itself the one dropped.
    if (full && !(key < std::prev(queue_.end())->first)) {
      dropped = std::move(job);
    } else {
      if (full) {
        dropped = std::move(std::prev(queue_.end())->second);
        queue_.erase(std::prev(queue_.end()));
      }
      queue_.emplace(key, std::move(job));
      deadlines_.emplace_back(give_up, key);
    }
  }
  for (const Job& late : expired) late(false);
  if (dropped) (*dropped)(false);
  wake_.notify_one();
}

std::vector<Workers::Job> Workers::TakeExpired() {
  std::vector<Job> expired;
  const Clock::time_point now = Clock::now();
  while (!deadlines_.empty()) {
    const auto [give_up, key] = deadlines_.front();
    const auto queued = queue_.find(key);
    // Entries whose job has already left the queue are discarded on the way; the first one still
    // waiting in time ends the search.
    if (queued != queue_.end() && give_up > now) break;
    if (queued != queue_.end()) {
      expired.push_back(std::move(queued->second));
      queue_.erase(queued);
    }
    deadlines_.pop_front();
  }
  return expired;
}

void Workers::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    // After a stop this still returns true while jobs remain, so the queue is emptied before the
    // thread ends.
    if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
    std::vector<Job> expired = TakeExpired();
    std::optional<Job> job;
    // The expired jobs may have been the only ones.
    if (!queue_.empty()) {
      job = std::move(queue_.begin()->second);
      queue_.erase(queue_.begin());
    }
    lock.unlock();
    for (const Job& late : expired) late(false);
    if (job) (*job)(true);
  }
}

}  // namespace happo
