// Text. It wraps to its width, sits in the middle of its height, and shrinks as far as the
// smallest readable size when its frame is too small or a word would have to be parted.
#pragma once

#include <limits>

#include "platform/node.h"
#include "platform/text_layout.h"

namespace happo {

class Label : public Styled<Label, Node> {
 public:
  Label(Stage& stage, std::string name, const TextStyle& style)
      : Styled(stage, std::move(name)), style_(style) {}

  // The game's own text, which may hold colour tags.
  Label& SetText(std::string_view text) { return Set(text, Tags::Read); }
  // Text from a player, which is never read as tags.
  Label& SetPlainText(std::string_view text) { return Set(text, Tags::Ignore); }
  Label& SetStyle(const TextStyle& style);
  Label& SetColor(Color color) { return SetStyle(style_.In(color)); }
  // Shrinks rather than wraps: for names and numbers.
  Label& OneLine();

  // Shows only the first characters, where they will stand in the whole text, until the next text.
  void Reveal(std::size_t count);
  std::size_t length() const { return glyphs_.size(); }
  // What is showing, without tags.
  std::string text() const;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void LaidOut(float extent) override;
  void Paint(Brush& brush) const override;
  void Describe(WidgetInfo& info) const override;

 private:
  static constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

  Label& Set(std::string_view text, Tags tags);
  const std::vector<TextLine>& Lines(float width, float size) const;
  bool Fits(float size, float squeeze = 0) const;
  float WholeWordsSize(float width) const;
  float SqueezeToFit() const;
  void PaintLine(Brush& brush, const TextLine& line, Vec2 pen) const;

  TextStyle style_;
  std::vector<Glyph> glyphs_;
  std::size_t revealed_ = All;
  bool wraps_ = true;
  float longest_line_ = 0;  // unwrapped, in ems
  float size_ = 0;          // after shrinking
  float squeeze_ = 0;       // in ems, taken from the advance between each two glyphs
  mutable std::vector<TextLine> lines_;
  mutable float lines_width_ = -1;  // in ems; what lines_ was broken for
};

}  // namespace happo
