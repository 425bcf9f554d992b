/*
 * Keeps the text of the open field and turns SDL's typing events into new states of it. Translate
 * answers with the whole text, not just the change. Between Close and the next Open, edit_ is
 * empty and events are ignored.
 */
#include "hosts/desktop/text_entry.h"

#include "platform/rules/strings.h"

namespace happo {

using SdlText = Owned<char, SDL_free>;

void TextEntry::Open(std::string_view text, TextKind, Rect field) {
  edit_ = TextEdited{std::string(text)};
  const SDL_Rect candidates_near = window_.ToPoints(field);
  SDL_SetTextInputRect(&candidates_near);
  SDL_StartTextInput();
}

void TextEntry::Close() {
  edit_.reset();
  SDL_StopTextInput();
}

std::optional<InputEvent> TextEntry::Translate(const SDL_Event& event) {
  // SDL leaves this string to the receiver to free, so it is taken even when no field is open.
  const SdlText long_composition(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
  if (!edit_) return std::nullopt;
  switch (event.type) {
    case SDL_TEXTINPUT:
      // Committed text is appended, and the composition ends because `composing` is left empty.
      return edit_ = TextEdited{edit_->text + event.text.text};
    case SDL_TEXTEDITING:
      // The composition stays apart from the text, and each event replaces it whole.
      return edit_ = TextEdited{edit_->text, event.edit.text};
    case SDL_TEXTEDITING_EXT:
      return edit_ = TextEdited{edit_->text, long_composition.get()};
    case SDL_KEYDOWN:
      // While the input method is composing, the keys are its own.
      return edit_->composing.empty() ? OnKey(event.key.keysym) : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> TextEntry::OnKey(SDL_Keysym key) {
  std::string& text = edit_->text;
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) {
    return TextFinished{};
  }
  if (key.sym == SDLK_BACKSPACE && !text.empty()) {
    // Cuts a whole character, which may be several bytes in UTF-8.
    text.resize(FirstCharacters(text, CountCharacters(text) - 1).size());
    return edit_;
  }
  if (key.sym == SDLK_v && key.mod & (KMOD_CTRL | KMOD_GUI)) {
    const SdlText pasted(SDL_GetClipboardText());
    // Only the first line of the clipboard is pasted.
    text += Split(pasted.get(), '\n').front();
    return edit_;
  }
  return std::nullopt;
}

}  // namespace happo
