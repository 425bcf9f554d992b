/*
 * Holds one typed line in two parts: text_, which is settled, and composing_, which the keyboard
 * may still change. Focus opens an edit, Edit replaces both parts, and Finish joins them. Both
 * pass through Cleaned on the way in, and both Paint and Describe take what they show from Shown,
 * so a password reaches them as dots.
 */
#include "platform/text_field.h"

#include "platform/inspector.h"
#include "platform/rules/strings.h"
#include "platform/stage.h"
#include "platform/text_layout.h"
#include "platform/theme.h"

namespace happo {
namespace {

constexpr TextStyle Typed = theme::Body.Sized(32);
constexpr BoxStyle Idle = theme::Well.Rimmed(theme::Line, 2);
constexpr BoxStyle Focused = theme::Well.Rimmed(theme::Gold, 4);
constexpr float CaretWidth = 3;

// Valid UTF-8 on one line.
std::string Cleaned(std::string_view text) {
  std::string clean;
  while (!text.empty()) {
    // Drops everything below the space, line breaks and tabs included. Malformed bytes are written
    // back as U+FFFD, so the result is valid whatever came in.
    if (const char32_t character = TakeCharacter(text); character >= U' ') {
      AppendCharacter(clean, character);
    }
  }
  return clean;
}

float WidthOf(std::string_view text, const Typeface& typeface) {
  float width = 0;
  while (!text.empty()) width += typeface.Advance(TakeCharacter(text)) * Typed.size;
  return width;
}

}  // namespace

TextField::TextField(Stage& stage, std::string name, std::string_view hint, TextKind kind)
    : Styled(stage, std::move(name)), hint_(hint), kind_(kind) {
  AtLeast(2 * theme::TapSize, theme::TapSize).Pad(theme::Margin, 0).Box(Idle).OnTap([] {});
}

TextField& TextField::SetText(std::string_view text) {
  // The limit counts characters, not bytes, and is applied only here: a later call to Limit leaves
  // the present text alone, and composing_ may run past it until Finish.
  text_ = FirstCharacters(Cleaned(text), limit_);
  NeedsPaint();
  return *this;
}

TextField& TextField::Limit(int characters) {
  limit_ = characters;
  return *this;
}

void TextField::Focus() {
  focused_ = true;
  Box(Focused);
}

void TextField::Edit(std::string_view text, std::string_view composing) {
  composing_ = Cleaned(composing);
  SetText(text);
}

void TextField::Finish() {
  focused_ = false;
  // The joined text is built before Edit clears composing_, and is then cut to the limit: with a
  // limit of 5, "abcd" and "ef" become "abcde".
  Edit(text_ + composing_, "");
  Box(Idle);
}

std::string TextField::Shown() const {
  const std::string text = text_ + composing_;
  if (kind_ != TextKind::Password) return text;
  std::string dots;
  for (int count = CountCharacters(text); count > 0; --count) dots += "●";
  return dots;
}

void TextField::Paint(Brush& brush) const {
  const Rect room = inner();
  const std::string shown = Shown();
  const float width = WidthOf(shown, stage().typeface());
  // In a room from 0 to 200, a text 300 wide ends at 197, leaving 3 for the caret, and starts at
  // -103, where the clip hides it.
  const float end = std::min(room.x + width, room.right() - CaretWidth);  // the end stays in view
  const float baseline = room.centre().y - BaselineBelowCentre * Typed.size;

  brush.Clip(room);
  if (shown.empty()) {
    brush.Text({room.x, baseline}, hint_, Typed.In(theme::Dim.Faded(0.7f)));
  } else {
    brush.Text({end - width, baseline}, shown, Typed);
  }
  if (!focused_) return;
  const float composing = WidthOf(composing_, stage().typeface());
  // Underlines the part still being composed, back from the caret; with nothing composing it has
  // no width.
  brush.Box({end - composing, baseline - 10, composing, CaretWidth}, Flat(theme::Gold));
  brush.Box({end, baseline - 8, CaretWidth, Typed.size + 8}, Flat(theme::Gold));
}

void TextField::Describe(WidgetInfo& info) const {
  info.input = true;
  info.text = Shown();
  info.font = Typed.size;
}

}  // namespace happo
