// Sends mail, by SMTP or into a folder.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace happo {

struct MailError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
};

// Returns once the mail is handed over, or throws MailError. Called from several threads.
using Mailer = std::function<void(const Mail&)>;

// One plain-text file a mail; their names sort by time. Creates the folder.
Mailer OutboxMailer(const std::filesystem::path& folder, const std::string& from);

// smtp://HOST:PORT or smtps://…, with USER:PASSWORD@ where the server asks for them.
Mailer SmtpMailer(const std::string& url, const std::string& from);

}  // namespace happo
