// The pieces that the account screens are made of.
#pragma once

#include "platform/widgets.h"

namespace happo {

// A pane that opens with a glyph and a few words. Forms keep to the top, clear of the keyboard.
Node& AddForm(Node& screen, std::string_view icon, std::string_view words);

TextField& AddField(Node& form, std::string name, std::string_view caption, std::string_view hint,
                    TextKind kind);

Button& AddSubmitButton(Node& screen, std::string_view text, std::function<void()> on_tap);

// Anything longer is the service's to judge.
bool CouldBeMailAddress(std::string_view text);

}  // namespace happo
