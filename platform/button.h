// A box with a caption, an icon or both, that calls back when tapped. Any node can be made
// tappable with OnTap; this is the plain case.
#pragma once

#include "platform/node.h"

namespace happo {

class Button : public Styled<Button, Node> {
 public:
  Button(Stage& stage, std::string name, const ButtonStyle& style);

  Button& SetText(std::string_view text);
  Button& SetStyle(const ButtonStyle& style);
  // A white glyph before the caption, in the caption's colour.
  Button& SetIcon(std::string_view sprite, float size = 48);
  // Puts the icon above a small caption.
  Button& Stacked();

  happo::Label& caption() { return caption_; }
  happo::Image& icon() { return icon_; }

  void Describe(WidgetInfo& info) const override;

 private:
  happo::Image& icon_;
  happo::Label& caption_;
  ButtonStyle style_;
};

}  // namespace happo
