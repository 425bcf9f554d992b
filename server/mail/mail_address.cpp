/*
 * Brings typed text to one spelling of an address, or refuses it.
 */
#include "server/mail/mail_address.h"

#include "server/support/text.h"

namespace happo {

std::optional<std::string> ParseMailAddress(std::string_view text) {
  constexpr std::size_t LongestAddress = 254;
  const std::string address = AsciiLower(TrimBlanks(text));
  std::string_view domain = address;
  // Leaves in `domain` what follows the first @. With no @ that is empty, and a second @ stays in
  // it; both are refused below.
  const std::string_view mailbox = TakeUntil(domain, '@');

  const bool sound =
      address.size() <= LongestAddress && IsVisibleAscii(address) && !mailbox.empty() &&
      mailbox.find_first_of("\"(),:;<>[\\]") == std::string_view::npos && !domain.empty() &&
      domain.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-") ==
          std::string_view::npos &&
      !domain.starts_with('.') && !domain.ends_with('.');
  if (!sound) return std::nullopt;
  return address;
}

}  // namespace happo
