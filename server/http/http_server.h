// HTTP by libmicrohttpd: a few threads hold all the connections, and whatever may block is answered
// by workers.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/http/message.h"
#include "server/http/watchdog.h"
#include "server/support/turned_away.h"
#include "server/support/workers.h"

struct MHD_Daemon;

namespace happo {

// How a request is to be answered.
struct Handling {
  std::optional<HttpResponse> answer;  // At once, by a first look that costs nothing.
  Workers* workers = nullptr;          // Else by these, in the queue by `rank`, or on the spot
  std::int64_t rank = 0;               // when null, as what cannot block.
  std::shared_ptr<void> hold;          // Let go once the request is answered.
  bool together = false;               // A worker may answer it with others that wait beside it.
  // Run by the workers in place of the answer, when the first look must wait for a worker too:
  // it gives the handling that follows.
  std::function<Handling()> look;
};

// Called from many threads at once. Never throws.
class HttpHandler {
 public:
  virtual Handling HandlingOf(const HttpRequest& request) = 0;
  virtual HttpResponse Answer(const HttpRequest& request) = 0;
  // The same for requests handled `together` that a worker took at once: a response each, in
  // their order.
  virtual std::vector<HttpResponse> AnswerTogether(
      std::span<const HttpRequest* const> requests) = 0;
  // For a request that there is no room or no time for.
  virtual HttpResponse TurnAway(const HttpRequest& request) = 0;
  // Whom the connections from that peer belong to, for the limit on connections of one client;
  // nothing for a proxy, which carries many.
  virtual std::optional<std::string> ClientOfPeer(const std::string& peer) = 0;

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
  struct Waiting;

  HttpHandler& handler_;
  Watchdog watchdog_;
  TurnedAway turned_away_;
  std::mutex clients_mutex_;
  std::unordered_map<std::string, int> connections_;  // of each client, for those it limits
  std::atomic<bool> stopping_ = false;
  std::atomic<int> in_flight_ = 0;
  std::atomic<int> unanswered_ = 0;  // In flight, with no response on its way yet.
  std::atomic<int> with_workers_ = 0;
  std::mutex together_mutex_;
  std::vector<Waiting> together_;  // Handled `together`, and not yet taken by a worker.
  bool together_queued_ = false;   // A job for them waits in the workers' queue.
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace happo
