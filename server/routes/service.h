// The service as HTTP sees it: finds a request's route, checks who is asking, and turns every
// failure into an answer.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/db/database.h"
#include "server/http/address.h"
#include "server/http/http_server.h"
#include "server/mail/mailer.h"
#include "server/routes/call.h"
#include "server/routes/route_table.h"
#include "server/support/bursts.h"
#include "server/support/turned_away.h"

namespace happo {

// Empty means not set.
struct ServiceSettings {
  std::string public_url;
  std::string app_key;
  std::string web_folder;
  std::vector<std::string> allowed_origins;
  std::vector<std::string> trusted_proxies;  // Networks, as `Networks` reads them.
};

class Service final : public HttpHandler {
 public:
  Service(Database& database, Mailer mailer, ServiceSettings settings);

  Handling HandlingOf(const HttpRequest& request) override;
  HttpResponse Answer(const HttpRequest& request) override;
  std::vector<HttpResponse> AnswerTogether(std::span<const HttpRequest* const> requests) override;
  HttpResponse TurnAway(const HttpRequest& request) override;
  std::optional<std::string> ClientOfPeer(const std::string& peer) override;

 private:
  using Step = std::function<HttpResponse(const Call&)>;

  Workers* WorkersFor(const Route& route);
  // After the first look, which may answer at once.
  Handling Looked(const HttpRequest& request, const Route& route, Workers& workers);
  // Holds a place among the client's requests that wait in a queue, for their rank.
  std::pair<std::int64_t, std::shared_ptr<void>> Queue(const std::string& client);
  HttpResponse AnswerOrRefuse(const HttpRequest& request, const Step& step);
  HttpResponse Dispatch(const HttpRequest& request, const Step& step);
  // Answers what it can of the requests at `group`, all for that route, on one connection.
  void AnswerGroup(const Route& route, std::span<const HttpRequest* const> requests,
                   std::span<const std::size_t> group,
                   std::span<std::optional<HttpResponse>> answers);
  bool HasAppKey(const HttpRequest& request, const Route& route) const;
  Call CallOf(const HttpRequest& request, const Route& route, Connection& db);
  HttpResponse AnswerWithoutRoute(const HttpRequest& request) const;
  void IdentifyPlayer(Call& call);

  Database& database_;
  const Mailer mailer_;
  const ServiceSettings settings_;
  const Networks proxies_;

  // Each kind of slow work queues apart, so that a flood of one starves none of the others.
  Workers readers_;
  Workers writers_;
  Workers hashers_;
  Workers mailers_;
  Workers lookers_;  // first looks, which read the database

  BurstWatch bad_tokens_;     // Only for the log: a client that tries many tokens.
  RecentCounts sent_lately_;  // Ranked requests, by client: only to order the first looks.
  TurnedAway turned_away_;
  std::mutex queued_mutex_;
  std::unordered_map<std::string, std::int64_t> queued_;  // by client
};

}  // namespace happo
