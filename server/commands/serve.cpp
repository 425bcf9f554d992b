/*
 * Runs the service until a stop signal comes. The signals are blocked first, then the options and
 * the database are checked, the socket is opened and the server starts. The calling thread then
 * sleeps in `sigwait`, and returning tears everything down in reverse order.
 */
#include "server/commands/serve.h"

#include <csignal>
#include <cstdio>

#include "server/http/address.h"
#include "server/mail/mail_address.h"
#include "server/support/log.h"

namespace happo {
namespace {

Mailer ChooseMailer(const ServeOptions& options) {
  // Equal means that both are empty or both are given.
  if (options.outbox.empty() == options.smtp.empty())
    throw std::invalid_argument("give either --outbox or --smtp");
  const std::optional<std::string> from = ParseMailAddress(options.mail_from);
  if (!from) throw std::invalid_argument("--mail-from is not a mail address");
  return options.smtp.empty() ? OutboxMailer(options.outbox, *from)
                              : SmtpMailer(options.smtp, *from);
}

// A file that cannot be opened is a mistake to report now. A server that is down may only be late.
void TryDatabase(Database& database) {
  try {
    // The lease ends at once; borrowing is enough to open a connection and bring the schema up to
    // date.
    database.Borrow();
  } catch (const DatabaseError& error) {
    if (database.dialect() == Dialect::Sqlite) throw;
    Log(std::string("database: ") + error.what());
  }
}

void DropFinalSlash(std::string& url) {
  if (url.ends_with('/')) url.pop_back();
}

// Before any thread starts, so that all inherit the mask and only `sigwait` hears them.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

void Serve(Database& database, ServeOptions options) {
  const sigset_t stop_signals = HoldStopSignals();
  // A write to a closed socket, or past the file size limit, then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  Mailer mailer = ChooseMailer(options);
  TryDatabase(database);
  const Listener listener = Listen(options.listen);

  ServiceSettings& settings = options.service;
  if (settings.public_url.empty()) settings.public_url = listener.url;
  if (!settings.public_url.starts_with("http://") && !settings.public_url.starts_with("https://")) {
    throw std::invalid_argument("--public-url must begin with http:// or https://");
  }
  DropFinalSlash(settings.public_url);
  for (std::string& origin : settings.allowed_origins) DropFinalSlash(origin);

  // Moves out of `options`, so `settings` must not be read below.
  Service service(database, std::move(mailer), std::move(settings));
  const HttpServer server(listener.socket, service);
  std::printf("listening on %s\n", listener.url.c_str());
  // Output to a pipe is buffered, and `sigwait` would hold this line back.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace happo
