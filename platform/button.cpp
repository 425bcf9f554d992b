/*
 * Lays out an icon and a caption, either of which is hidden while it is empty, in a row or, once
 * stacked, in a column.
 */
#include "platform/button.h"

#include "platform/image.h"
#include "platform/label.h"
#include "platform/theme.h"

namespace happo {

Button::Button(Stage& stage, std::string name, const ButtonStyle& style)
    : Styled(stage, std::move(name)),
      icon_(Image("Icon").Hide()),
      caption_(Label("", style.text).OneLine()) {
  layout_.flow = Flow::Row;
  layout_.gap = theme::Gap;
  AtLeast(theme::TapSize, theme::TapSize).Pad(theme::Gap, theme::Tight).Justify(Align::Centre);
  // Comes after the flow is set, because SetStyle reads it to choose the caption's size.
  SetStyle(style);
}

Button& Button::SetText(std::string_view text) {
  caption_.SetText(text).Show(!text.empty());
  return *this;
}

Button& Button::SetStyle(const ButtonStyle& style) {
  style_ = style;
  const bool stacked = layout_.flow == Flow::Column;
  caption_.SetStyle(style.text.Sized(stacked ? theme::SmallestText : style.text.size).Centred());
  icon_.Tint(style.text.color);
  return Box(style.box);
}

Button& Button::SetIcon(std::string_view sprite, float size) {
  icon_.SetSprite(sprite).Size(size).Show(!sprite.empty());
  return *this;
}

Button& Button::Stacked() {
  layout_.flow = Flow::Column;
  layout_.gap = theme::Tight;
  // Applies the kept style again, now that the column flow calls for the smallest text.
  return Pad(theme::Tight, theme::Gap).SetStyle(style_);
}

void Button::Describe(WidgetInfo& info) const {
  // A button with only an icon adds nothing here.
  if (caption_.shown()) caption_.Describe(info);
}

}  // namespace happo
