// Cuts off clients that take too long over a request. An idle timeout alone lets one drip a byte at
// a time for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace happo {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;

  // The time that one socket has left to deliver its next request.
  class Timer {
   public:
    void Start() { deadline_ = Clock::now() + std::chrono::seconds(10); }
    void Stop() { deadline_ = Clock::time_point::max(); }
    bool Expired() const { return deadline_.load() < Clock::now(); }

   private:
    std::atomic<Clock::time_point> deadline_;
  };

  Watchdog();

  // The timer is running, and lives until `Forget`, which must come before the socket is closed.
  Timer& Watch(int socket);
  void Forget(int socket);

 private:
  void Patrol(std::stop_token stop);

  std::mutex mutex_;
  std::map<int, Timer> timers_;
  std::jthread thread_;
};

}  // namespace happo
