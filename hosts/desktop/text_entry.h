// Typing into a text field, with the desktop's input method.
#pragma once

#include <optional>

#include "hosts/desktop/window.h"
#include "platform/host.h"
#include "platform/input.h"

namespace happo {

class TextEntry : public Keyboard {
 public:
  explicit TextEntry(const Window& window) : window_(window) {}

  void Open(std::string_view text, TextKind kind, Rect field) override;
  void Close() override;

  // What `event` means to the open field, if anything.
  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  std::optional<InputEvent> OnKey(SDL_Keysym key);

  const Window& window_;
  std::optional<TextEdited> edit_;  // while a field is open
};

}  // namespace happo
