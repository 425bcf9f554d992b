// What a route is given.
#pragma once

#include <string>

#include "server/db/connection.h"
#include "server/http/message.h"
#include "server/mail/mailer.h"

namespace happo {

class TurnedAway;

struct Call {
  const HttpRequest& request;
  Connection& db;
  const Mailer& send_mail;
  const std::string& public_url;
  std::string client = {};      // Whom the request comes from, as `ClientOf` tells it.
  std::string_view rest = {};   // What the route's `*` stands for.
  std::string_view token = {};  // These two on the routes that need a log-in.
  std::string user_name = {};
  TurnedAway* turned_away = nullptr;  // Counts for the log what throttles make wait.
};

}  // namespace happo
