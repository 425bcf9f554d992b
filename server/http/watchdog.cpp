/*
 * A thread of its own wakes twice a second and shuts down the sockets whose timer has run out,
 * sharing the timers with callers under one mutex.
 */
#include "server/http/watchdog.h"

#include <sys/socket.h>

#include <condition_variable>

namespace happo {

Watchdog::Watchdog() : thread_([this](std::stop_token stop) { Patrol(stop); }) {}

Watchdog::Timer& Watchdog::Watch(int socket) {
  const std::scoped_lock lock(mutex_);
  Timer& timer = timers_[socket];
  timer.Start();
  return timer;
}

void Watchdog::Forget(int socket) {
  const std::scoped_lock lock(mutex_);
  timers_.erase(socket);
}

void Watchdog::Patrol(std::stop_token stop) {
  std::condition_variable_any pause;
  std::unique_lock lock(mutex_);
  while (!pause.wait_for(lock, stop, std::chrono::milliseconds(500),
                         [&] { return stop.stop_requested(); })) {
    for (const auto& [socket, timer] : timers_) {
      // Shut down but not closed: the descriptor stays with its owner, who must still call
      // `Forget`.
      if (timer.Expired()) shutdown(socket, SHUT_RDWR);
    }
  }
}

}  // namespace happo
