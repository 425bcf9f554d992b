/*
 * Sets the whole text at once and then uncovers it with a tween: of 20 characters, 11 show half
 * way.
 */
#include "frame/novel.h"

#include "platform/tween.h"

namespace happo {

Routine Novel(std::string text, Label& label) {
  const std::size_t length = label.SetText(text).length();
  if (length == 0) co_return;
  co_await Tween(0.4f, ease::Linear,
                 [&](float t) { label.Reveal(static_cast<std::size_t>(t * length) + 1); });
}

}  // namespace happo
