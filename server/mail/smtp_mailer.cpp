/*
 * Sends each mail through libcurl, over a handle of its own. `SmtpMailer` checks the scheme and
 * returns a function that calls `Send`; this composes the whole message first, and libcurl then
 * pulls it piece by piece through `Feed`. A transfer that fails becomes a MailError.
 */
#include <curl/curl.h>
#include <sodium.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "server/mail/mailer.h"
#include "server/support/secrets.h"
#include "server/support/text.h"

namespace happo {
namespace {

// Shorter than the game's patience, so that the player hears of a failure.
constexpr long TimeoutSeconds = 8;

std::string EncodedWord(const std::string& text) {
  // libsodium counts the closing NUL, for which std::string has room beyond its size: 2 bytes of
  // text need 5 by that count, and make a string of 4.
  std::string base64(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL) - 1,
                     '\0');
  sodium_bin2base64(base64.data(), base64.size() + 1,
                    reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return "=?UTF-8?B?" + base64 + "?=";
}

std::string DateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  char date[40];
  std::strftime(date, sizeof date, "%a, %d %b %Y %T +0000", gmtime_r(&now, &utc));
  return date;
}

std::string Compose(const Mail& mail, const std::string& from) {
  std::string message;
  const auto line = [&](std::string_view text) { message.append(text).append("\r\n"); };
  line("Date: " + DateNow());
  line("From: " + from);
  line("To: " + mail.to);
  // Takes the domain with its @ from the sender, so `from` must be a bare address, without a
  // display name or angle brackets.
  line("Message-ID: <" + RandomHex(16) + from.substr(from.find('@')) + ">");
  line("Subject: " + EncodedWord(mail.subject));
  line("MIME-Version: 1.0");
  line("Content-Type: text/plain; charset=utf-8");
  line("Content-Transfer-Encoding: 8bit");
  line("");
  // Gives each line the CRLF that SMTP wants: "a\n\nb" goes out as three lines, the middle one
  // empty.
  for (std::string_view text = mail.text; !text.empty();) line(TakeUntil(text, '\n'));
  return message;
}

// Called until it returns 0, which ends the message. With a buffer of 65,536 bytes, a message of
// 100,000 goes as 65,536, then 34,464, then 0.
std::size_t Feed(char* buffer, std::size_t size, std::size_t count, void* context) {
  auto& unsent = *static_cast<std::string_view*>(context);
  const std::size_t fed = unsent.copy(buffer, size * count);
  unsent.remove_prefix(fed);
  return fed;
}

void Send(const std::string& url, const std::string& from, const Mail& mail) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
      curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
  const std::string message = Compose(mail, from);
  // libcurl gets a pointer to this view, so both it and `message` must outlive the transfer.
  std::string_view unsent = message;
  const bool has_password = url.find('@') != std::string::npos;

  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // A password must not travel in the clear, so TLS is then required; otherwise it is used if the
  // server offers it.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, long{has_password ? CURLUSESSL_ALL : CURLUSESSL_TRY});
  if (const char* trusted = std::getenv("SSL_CERT_FILE"))
    curl_easy_setopt(curl, CURLOPT_CAINFO, trusted);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, Feed);
  curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, TimeoutSeconds);
  // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
    throw MailError(curl_easy_strerror(result));
}

}  // namespace

Mailer SmtpMailer(const std::string& url, const std::string& from) {
  if (!url.starts_with("smtp://") && !url.starts_with("smtps://")) {
    throw std::invalid_argument("--smtp must begin with smtp:// or smtps://");
  }
  // Done here, before mails are sent from several threads, as this set-up is not thread-safe in
  // every libcurl.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return [url, from](const Mail& mail) { Send(url, from, mail); };
}

}  // namespace happo
