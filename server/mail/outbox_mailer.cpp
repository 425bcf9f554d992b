/*
 * Writes each mail as a file for others to pick up; the returned mailer holds its own copies of
 * folder and sender.
 */
#include <chrono>
#include <fstream>

#include "server/mail/mailer.h"
#include "server/support/secrets.h"

namespace happo {

namespace fs = std::filesystem;

Mailer OutboxMailer(const fs::path& folder, const std::string& from) {
  fs::create_directories(folder);
  return [folder, from](const Mail& mail) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The random part keeps apart two mails of the same clock tick.
    const std::string name = std::to_string(now.count()) + "-" + RandomHex(4);
    // Written under a hidden name first, so that whoever watches the folder never reads half a
    // mail.
    const fs::path draft = folder / ("." + name);

    std::error_code error;
    std::ofstream file(draft);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    file << "From: " << from << "\nTo: " << mail.to << "\nSubject: " << mail.subject << "\n\n"
         << mail.text;
    // Closed before the test, as a full disk may show only when the buffer is flushed.
    file.close();
    if (file && !error) fs::rename(draft, folder / (name + ".txt"), error);
    if (file && !error) return;
    fs::remove(draft, error);
    throw MailError("cannot write to the outbox");
  };
}

}  // namespace happo
