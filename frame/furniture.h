// The small pieces that many screens are furnished with, so that they look alike everywhere.
#pragma once

#include "platform/widgets.h"

namespace happo {

// A whole screen: a column inside the safe area and the margins.
Node& AddScreen(Node& parent, std::string name);

// A screen's heading. Its way back is not here but in the top bar (`TopBar::SetBack`), so that
// it is in one place on every screen.
Label& AddHeading(Node& column, std::string_view title);

// A screen's main action.
Button& AddMainButton(Node& column, std::string name, std::string_view text,
                      std::function<void()> on_tap);

// A menu button: a glyph over a caption.
Button& AddTile(Node& parent, std::string name, std::string_view icon, std::string_view text,
                std::function<void()> on_tap);

// The Dia mark, and the label beside it for the amount.
Label& AddDia(Node& parent, std::string name, const TextStyle& style = theme::Heading);

// A dim caption on the left, and the label for its value on the right.
Label& AddFigure(Node& column, std::string name, std::string_view caption);

// What stands in a list that has nothing to show: a faint glyph over a few words.
Node& AddEmptyNote(Node& list, std::string name, std::string_view icon, std::string_view text);

// A red "!" on the parent's corner, hidden at first: something waits here.
Node& AddAttentionMark(Node& parent);

// A cover with a padlock over the whole parent. Taps pass through it.
Node& AddLock(Node& parent, float size = 56);

}  // namespace happo
