// The service as HTTP sees it: finds a request's route, checks who is asking, and turns every
// failure into an answer.
#pragma once

#include <string>
#include <vector>

#include "server/db/database.h"
#include "server/http/address.h"
#include "server/http/http_server.h"
#include "server/mail/mailer.h"
#include "server/routes/call.h"
#include "server/support/bursts.h"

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

  Workers* WorkersFor(const HttpRequest& request) override;
  HttpResponse Answer(const HttpRequest& request) override;
  HttpResponse TurnAway(const HttpRequest& request) override;

 private:
  HttpResponse AnswerOrRefuse(const HttpRequest& request);
  HttpResponse Dispatch(const HttpRequest& request);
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

  BurstWatch bad_tokens_;  // Only for the log: a client that tries many tokens.
};

}  // namespace happo
