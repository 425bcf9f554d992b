/*
 * Runs coroutines against the game's clock. Awaiting Seconds, NextFrame or FixedStep notes in the
 * routine's Task what it waits for and since when, and Scheduler::Advance resumes it once that is
 * due. Stopping a routine only clears its task's owner, and Advance frees such tasks at its end,
 * so a routine may stop itself while it runs.
 */
#include "platform/routine.h"

#include <algorithm>
#include <limits>

namespace happo {

struct Task {
  enum class Waits { Nothing, Step, Frame, Time };

  const Scheduler& scheduler;
  Routine routine;
  const Routines* owner;  // none once the task has stopped or ended
  // The innermost routine to resume: one awaited inside `routine` shares its task and takes its
  // place here while it waits.
  std::coroutine_handle<> next;
  Waits waits = Waits::Nothing;
  double since = 0, until = 0;
};

namespace {

// Sums of frame lengths fall a hair short of the round times that they stand for.
constexpr double Tolerance = 1e-6;

Task& Wait(Routine::Handle routine, Task::Waits waits) {
  Task& task = *routine.promise().task;
  task.next = routine;
  task.waits = waits;
  task.since = task.scheduler.now();
  return task;
}

Routine CallAfter(double seconds, std::function<void()> call) {
  co_await Seconds{seconds};
  call();
}

Routine CallEveryStep(std::function<void()> call) {
  for (;;) {
    co_await FixedStep{};
    call();
  }
}

}  // namespace

void Seconds::await_suspend(Routine::Handle routine) {
  Task& task = Wait(routine, Task::Waits::Time);
  task.until = task.since + length_ - Tolerance;
  task_ = &task;
}

// With frames of 0.2, Seconds{0.5} resumes after three and gives about 0.6, not 0.5.
double Seconds::await_resume() const { return task_->scheduler.now() - task_->since; }

void NextFrame::await_suspend(Routine::Handle routine) {
  scheduler_ = &Wait(routine, Task::Waits::Frame).scheduler;
}

float NextFrame::await_resume() const { return scheduler_->frame_length(); }

void FixedStep::await_suspend(Routine::Handle routine) const { Wait(routine, Task::Waits::Step); }

Scheduler::Scheduler() = default;

// The list is emptied first, because a routine's locals may look at it as they end.
Scheduler::~Scheduler() { const auto ended = std::exchange(tasks_, {}); }

void Scheduler::Advance(double seconds) {
  now_ += seconds;
  frame_length_ = static_cast<float>(seconds);

  // The remainder carries over: a frame of 0.05 runs two steps of 0.02 and leaves 0.01 for the
  // next.
  for (unstepped_ += seconds; unstepped_ >= FixedStep::Length; unstepped_ -= FixedStep::Length) {
    ResumeEach([](const Task& task, double) { return task.waits == Task::Waits::Step; });
  }
  // A wait begun during this frame has `since` equal to `now`, so it is left for a later one.
  ResumeEach([](const Task& task, double now) {
    return task.waits == Task::Waits::Frame && task.since < now;
  });
  ResumeEach([](const Task& task, double now) {
    return task.waits == Task::Waits::Time && task.since < now && task.until <= now;
  });

  // Freed last, because a routine's locals may themselves own routines.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!task->owner) ended.push_back(std::move(task));
  }
  // Stop reads through every slot and may be called as `ended` is destroyed, so the nulls must be
  // gone by then.
  std::erase(tasks_, nullptr);
}

double Scheduler::UntilDue() const {
  double until = std::numeric_limits<double>::infinity();
  for (const auto& task : tasks_) {
    if (!task->owner) continue;
    if (task->waits == Task::Waits::Frame) return 0;
    if (task->waits == Task::Waits::Step) until = std::min(until, FixedStep::Length - unstepped_);
    if (task->waits == Task::Waits::Time) until = std::min(until, task->until - now_);
  }
  // Seconds{0} is due a hair before now, which would give a negative time.
  return std::max(until, 0.0);
}

void Scheduler::Start(Routine routine, const Routines* owner) {
  const Routine::Handle handle = routine.handle_;
  // Held by pointer, because promises and awaiters keep the task's address while the list grows.
  Task& task = *tasks_.emplace_back(new Task{*this, std::move(routine), owner, handle});
  handle.promise().task = &task;
  Resume(task);
}

void Scheduler::Stop(const Routines* owner) {
  for (auto& task : tasks_) {
    if (task->owner == owner) task->owner = nullptr;
  }
}

void Scheduler::ResumeEach(bool (*due)(const Task&, double now)) {
  // Routines started along the way have had their first step, and wait for the next pass.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // An earlier routine in this pass may have stopped this one, hence the owner check.
    if (tasks_[i]->owner && due(*tasks_[i], now_)) Resume(*tasks_[i]);
  }
}

void Scheduler::Resume(Task& task) {
  // Cleared before resuming, because the routine records its next wait during the call.
  task.waits = Task::Waits::Nothing;
  task.next.resume();
  if (task.routine.handle_.done()) task.owner = nullptr;
}

void Routines::Start(Routine routine) {
  used_ = true;
  scheduler_.Start(std::move(routine), this);
}

void Routines::StopAll() {
  if (std::exchange(used_, false)) scheduler_.Stop(this);
}

void Routines::After(double seconds, std::function<void()> call) {
  Start(CallAfter(seconds, std::move(call)));
}

void Routines::EveryFixedStep(std::function<void()> call) { Start(CallEveryStep(std::move(call))); }

}  // namespace happo
