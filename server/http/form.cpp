/*
 * Splits the body into pairs before decoding, so that an escaped & or = stays within its field.
 */
#include "server/http/form.h"

#include <microhttpd.h>

#include <algorithm>

#include "server/support/text.h"

namespace happo {
namespace {

std::string Decode(std::string_view encoded) {
  std::string text(encoded);
  // Before the unescaping, so that a plus sent as %2B survives.
  std::ranges::replace(text, '+', ' ');
  text.resize(MHD_http_unescape(text.data()));
  return text;
}

}  // namespace

HttpFields ParseForm(std::string_view body) {
  HttpFields fields;
  while (!body.empty()) {
    std::string_view value = TakeUntil(body, '&');
    const std::string_view name = TakeUntil(value, '=');
    fields.Add(Decode(name), Decode(value));
  }
  return fields;
}

}  // namespace happo
