// HTTP by libmicrohttpd: a few threads hold all the connections, and whatever may block is answered
// by workers.
#pragma once

#include <atomic>

#include "server/http/message.h"
#include "server/http/watchdog.h"
#include "server/support/workers.h"

struct MHD_Daemon;

namespace happo {

// Called from many threads at once. Never throws.
class HttpHandler {
 public:
  // Who is to answer it: null when it cannot block, and so is answered on the spot.
  virtual Workers* WorkersFor(const HttpRequest& request) = 0;
  virtual HttpResponse Answer(const HttpRequest& request) = 0;
  // For a request that there is no room or no time for.
  virtual HttpResponse TurnAway(const HttpRequest& request) = 0;

 protected:
  ~HttpHandler() = default;
};

class HttpServer {
 public:
  // Takes over the listening socket and serves from now on.
  HttpServer(int socket, HttpHandler& handler);
  // Finishes the requests in flight first.
  ~HttpServer();

 private:
  struct Callbacks;

  HttpHandler& handler_;
  Watchdog watchdog_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> in_flight_ = 0;
  std::atomic<int> unanswered_ = 0;  // In flight, with no response on its way yet.
  std::atomic<int> with_workers_ = 0;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace happo
