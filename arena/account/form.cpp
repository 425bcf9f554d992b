/*
 * Builds the shared parts of the account screens and makes their rough check of an address before
 * it is sent.
 */
#include "arena/account/form.h"

#include "frame/furniture.h"

namespace happo {

Node& AddForm(Node& screen, std::string_view icon, std::string_view words) {
  auto& form = screen.Column("", theme::Margin).Box(theme::Pane).Pad(32);
  auto& head = form.Row("", theme::Margin);
  head.Image("Mark", icon).Size(96).Tint(theme::Gold);
  head.Label("Words", theme::Body, words).Grow();
  return form;
}

TextField& AddField(Node& form, std::string name, std::string_view caption, std::string_view hint,
                    TextKind kind) {
  auto& column = form.Column("", theme::Tight);
  column.Label("", theme::Caption, caption);
  // The caller gets the field itself, not its column, so that it can read the text later.
  return column.TextField(std::move(name), hint, kind);
}

Button& AddSubmitButton(Node& screen, std::string_view text, std::function<void()> on_tap) {
  return AddMainButton(screen, "Submit", text, std::move(on_tap));
}

bool CouldBeMailAddress(std::string_view text) {
  constexpr int Shortest = 6;
  return CountCharacters(text) >= Shortest;
}

}  // namespace happo
