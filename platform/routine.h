// Timed sequences that read top to bottom:
//
//   Routine Blink() { lamp.Show(); co_await Seconds{0.5}; lamp.Hide(); }
//   routines.Start(Blink());
//
// A routine outlives the call that made it, so it takes its arguments by value, or by reference
// to things that outlive its owner. A lambda with captures must not be a routine.
#pragma once

#include <coroutine>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rules/clock.h"

namespace happo {

class Routines;
class Scheduler;
struct Task;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::abort(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // `co_await Other()` runs another routine to its end, as part of this one.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Resumes in the first later frame by which that much time has passed, and gives the time that
// has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : length_(seconds) {}
  void await_suspend(Routine::Handle routine);
  double await_resume() const;

 private:
  double length_;
  const Task* task_ = nullptr;
};

// Resumes among the next frame's updates, and gives that frame's length in seconds.
class NextFrame : public std::suspend_always {
 public:
  void await_suspend(Routine::Handle routine);
  float await_resume() const;

 private:
  const Scheduler* scheduler_ = nullptr;
};

// Resumes at the next fixed step.
struct FixedStep : std::suspend_always {
  static constexpr float Length = FixedStepSeconds;
  void await_suspend(Routine::Handle routine) const;
};

// Keeps the game's time, and resumes each waiting routine when it is due.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // One frame: its fixed steps, then updates, then the routines that waited for a time.
  void Advance(double seconds);

  double now() const { return now_; }  // since the game started
  // How long after now the first routine is due: none while one waits for a frame.
  double UntilDue() const;
  float frame_length() const { return frame_length_; }

 private:
  friend class Routines;

  void Start(Routine routine, const Routines* owner);
  void Stop(const Routines* owner);
  void ResumeEach(bool (*due)(const Task&, double now));
  void Resume(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  double now_ = 0, unstepped_ = 0;
  float frame_length_ = 0;
};

// The owner of some routines. They end when it does.
class Routines {
 public:
  explicit Routines(Scheduler& scheduler) : scheduler_(scheduler) {}
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines() { StopAll(); }

  // Runs the routine's first step at once.
  void Start(Routine routine);
  // A routine that stops itself runs on to its next wait, and no further.
  void StopAll();
  void Restart(Routine routine) {
    StopAll();
    Start(std::move(routine));
  }

  void After(double seconds, std::function<void()> call);
  void EveryFixedStep(std::function<void()> call);

 private:
  Scheduler& scheduler_;
  bool used_ = false;
};

}  // namespace happo
