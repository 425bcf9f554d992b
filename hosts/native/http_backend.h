// The line to the arena service, worked by a thread so that no frame ever waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "hosts/common/http.h"
#include "hosts/native/files.h"

namespace happo {

class HttpBackend : public Backend {
 public:
  // With no `service_url` every request fails. The log-in is kept beside `save`, or in memory if
  // that is empty.
  HttpBackend(std::string service_url, const Path& save,
              std::chrono::milliseconds timeout = HttpTimeout);

  void Send(Request request, OnAnswer on_answer) override;
  void Deliver() override;
  bool IsReachable() const override { return !service_url_.empty(); }
  Record LoadLogin() override { return login_; }
  void SaveLogin(const Record& login) override;

  // Whether a request has yet to be answered.
  bool awaiting() const { return !callbacks_.empty(); }
  // Blocks until every request has its answer, or until `deadline`.
  void AwaitAnswers(std::chrono::steady_clock::time_point deadline);
  // Gives the requests that are still to go a moment before the process ends.
  void Finish();
  // Drops every request and answer, as the end of the process would.
  void Abandon();

 private:
  void Work(std::stop_token stop);

  std::string service_url_;
  std::chrono::milliseconds timeout_;
  Path login_file_;
  Record login_;
  std::deque<OnAnswer> callbacks_;  // one for each of answers_, then one for each of requests_

  std::mutex mutex_;  // guards the two queues
  std::condition_variable_any changed_;
  std::deque<HttpRequest> requests_;  // the first is on its way
  std::deque<Answer> answers_;
  std::jthread worker_;  // started by the first request
};

}  // namespace happo
