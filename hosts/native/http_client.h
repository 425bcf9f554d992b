// One HTTP request at a time, through libcurl, which the first client opens. It blocks, so it
// belongs on a thread of its own.
#pragma once

#include <curl/curl.h>

#include <stop_token>

#include "hosts/common/http.h"
#include "hosts/native/owned.h"

namespace happo {

void CloseConnections(CURLM* connections);

class HttpClient {
 public:
  explicit HttpClient(std::chrono::milliseconds timeout);

  // Gives up at the timeout, or as soon as `stop` is requested. Without libcurl there is no answer.
  Answer Perform(const HttpRequest& request, std::stop_token stop);

 private:
  bool RunToEnd(CURL* transfer, std::stop_token stop);

  std::chrono::milliseconds timeout_;
  Owned<CURLM, CloseConnections> connections_;
};

}  // namespace happo
