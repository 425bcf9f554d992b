/*
 * Performs requests one after another on a worker thread and hands their answers back on the
 * thread that calls Deliver. Send queues a callback and a request, Work turns the request into an
 * answer, and Deliver pairs answers with callbacks by order alone, so the queues must stay first
 * in, first out. The mutex covers requests and answers; callbacks and the log-in belong to the
 * calling side and are used without it.
 */
#include "hosts/native/http_backend.h"

#include <iostream>
#include <utility>

#include "hosts/common/json.h"
#include "hosts/native/http_client.h"

namespace happo {

HttpBackend::HttpBackend(std::string service_url, const Path& save,
                         std::chrono::milliseconds timeout)
    : service_url_(std::move(service_url)), timeout_(timeout) {
  if (save.empty()) return;
  login_file_ = save.string() + ".login";
  login_ = ToRecord(ParseJson(ReadFile(login_file_)));
}

void HttpBackend::Send(Request request, OnAnswer on_answer) {
  callbacks_.push_back(std::move(on_answer));
  const std::scoped_lock lock(mutex_);
  if (!IsReachable()) {
    // An empty answer is queued rather than given here, so the callback still runs from Deliver.
    answers_.emplace_back();
    return;
  }
  requests_.push_back(ToHttp(request, service_url_));
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
  changed_.notify_all();
}

void HttpBackend::Deliver() {
  if (callbacks_.empty()) return;
  std::unique_lock lock(mutex_);
  // The answers are taken out and the lock released first, because a callback may call Send, which
  // locks the same mutex.
  const std::deque<Answer> arrived = std::exchange(answers_, {});
  lock.unlock();
  for (const Answer& answer : arrived) {
    const OnAnswer on_answer = std::move(callbacks_.front());
    callbacks_.pop_front();
    if (on_answer) on_answer(answer);
  }
}

void HttpBackend::SaveLogin(const Record& login) {
  login_ = login;
  if (login_file_.empty()) return;
  if (login.empty()) {
    std::error_code absent;
    remove(login_file_, absent);
  } else if (!WritePrivateFile(login_file_, JsonText(ToJson(login)))) {
    std::cerr << "Cannot write " << login_file_ << ": the log-in lasts until the game ends.\n";
  }
}

void HttpBackend::AwaitAnswers(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, deadline, [this] { return requests_.empty(); });
}

void HttpBackend::Finish() {
  constexpr auto Moment = std::chrono::seconds(3);
  AwaitAnswers(std::chrono::steady_clock::now() + Moment);
}

void HttpBackend::Abandon() {
  // Assigning an empty thread stops the old one and joins it, so the queues can then be cleared
  // without the lock.
  worker_ = {};
  callbacks_.clear();
  requests_.clear();
  answers_.clear();
}

void HttpBackend::Work(std::stop_token stop) {
  HttpClient client(timeout_);
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) &&
         !stop.stop_requested()) {
    const HttpRequest request = requests_.front();
    lock.unlock();
    Answer answer = client.Perform(request, stop);
    lock.lock();
    // Removed only once answered, since AwaitAnswers takes an empty queue to mean that nothing is
    // under way.
    requests_.pop_front();
    answers_.push_back(std::move(answer));
    changed_.notify_all();
  }
}

}  // namespace happo
