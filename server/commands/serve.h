// `happo-arena serve`
#pragma once

#include <string>

#include "server/db/database.h"
#include "server/routes/service.h"

namespace happo {

struct ServeOptions {
  std::string listen = "127.0.0.1:8080";
  std::string outbox;
  std::string smtp;
  std::string mail_from = "happo@localhost";
  ServiceSettings service;
};

// Until SIGTERM or SIGINT.
void Serve(Database& database, ServeOptions options);

}  // namespace happo
