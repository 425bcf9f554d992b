#include "platform/label.h"

#include <algorithm>
#include <ranges>

#include "platform/host.h"
#include "platform/inspector.h"
#include "platform/rules/strings.h"
#include "platform/stage.h"
#include "platform/theme.h"

namespace happo {
namespace {

// In ems.
constexpr float LineHeight = 1.2f;
constexpr float Leading = 0.25f;   // between lines
constexpr float BlankLine = 0.5f;  // enough to part two paragraphs
constexpr float Unlimited = 1e6f;
// A one-line text that is still too wide at the smallest size is set this much tighter at most,
// as a name is in a narrow frame; a kana's own margins are wider, so no two glyphs touch.
constexpr float MostSqueeze = 0.07f;

// From the top of this line to the top of the next.
float Pitch(const TextLine& line) {
  return line.begin == line.end ? BlankLine : LineHeight + Leading;
}

float HeightOf(const std::vector<TextLine>& lines) {
  float height = LineHeight;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) height += Pitch(lines[i]);
  return height;
}

float WidthOf(const std::vector<TextLine>& lines) {
  return std::ranges::max(lines, {}, &TextLine::width).width;
}

// Between the glyphs of a line.
float Gaps(const TextLine& line) {
  return line.end > line.begin ? static_cast<float>(line.end - line.begin - 1) : 0;
}

// In ems, as it is set `squeeze` ems tighter between each two glyphs.
float SetWidth(const TextLine& line, float squeeze) { return line.width - squeeze * Gaps(line); }

}  // namespace

Label& Label::Set(std::string_view text, Tags tags) {
  Reveal(All);
  auto glyphs = Shape(text, tags, stage().typeface());
  if (glyphs == glyphs_) return *this;
  glyphs_ = std::move(glyphs);
  lines_ = BreakLines(glyphs_, lines_width_ = Unlimited);
  longest_line_ = WidthOf(lines_);
  NeedsLayout();
  return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
  if (style.size != style_.size) NeedsLayout();
  if (std::exchange(style_, style) != style) NeedsPaint();
  return *this;
}

Label& Label::OneLine() {
  wraps_ = false;
  NeedsLayout();
  return *this;
}

void Label::Reveal(std::size_t count) {
  if (std::exchange(revealed_, count) != count) NeedsPaint();
}

std::string Label::text() const {
  std::string text;
  for (const Glyph& glyph : std::span{glyphs_}.first(std::min(revealed_, length()))) {
    AppendCharacter(text, glyph.character);
  }
  return text;
}

const std::vector<TextLine>& Label::Lines(float width, float size) const {
  const float ems = wraps_ && width / size < longest_line_ ? width / size : Unlimited;
  if (std::exchange(lines_width_, ems) != ems) lines_ = BreakLines(glyphs_, ems);
  return lines_;
}

float Label::ContentWidth() const { return longest_line_ * style_.size; }

// The size at which no word is parted, so that a name takes one line at the size it will have.
float Label::WholeWordsSize(float width) const {
  float size = style_.size;
  while (size > theme::SmallestText &&
         std::ranges::any_of(Lines(width, size), &TextLine::parts_word)) {
    size = std::max(size - 2, theme::SmallestText);
  }
  return size;
}

float Label::ContentHeight(float width) const {
  const float size = WholeWordsSize(width);
  return HeightOf(Lines(width, size)) * size;
}

bool Label::Fits(float size, float squeeze) const {
  const Rect room = inner();
  const auto& lines = Lines(room.width, size);
  const float widest = std::ranges::max(
      lines | std::views::transform([&](const TextLine& line) { return SetWidth(line, squeeze); }));
  // A word is parted only when it could not be kept whole at the smallest size either.
  return glyphs_.empty() ||
         (widest * size <= room.width + 1 && HeightOf(lines) * size <= room.height + 1 &&
          std::ranges::none_of(lines, &TextLine::parts_word));
}

// As little as lets the line fit, or the most there is.
float Label::SqueezeToFit() const {
  const Rect room = inner();
  const auto& lines = Lines(room.width, size_);
  if (wraps_ || lines.size() != 1 || Gaps(lines.front()) == 0) return 0;
  const float over = lines.front().width - room.width / size_;
  return std::clamp(over / Gaps(lines.front()), 0.0f, MostSqueeze);
}

void Label::LaidOut(float) {
  size_ = WholeWordsSize(inner().width);
  while (size_ > theme::SmallestText && !Fits(size_)) {
    size_ = std::max(size_ - 2, theme::SmallestText);
  }
  squeeze_ = SqueezeToFit();
}

void Label::Paint(Brush& brush) const {
  const Rect room = inner();
  const auto& lines = Lines(room.width, size_);
  float y = room.centre().y + (HeightOf(lines) / 2 - LineHeight / 2 - BaselineBelowCentre) * size_;
  for (const TextLine& line : lines) {
    const float spare = room.width - SetWidth(line, squeeze_) * size_;
    const float lead = style_.align == Align::Centre ? spare / 2
                       : style_.align == Align::End  ? spare
                                                     : 0;
    PaintLine(brush, line, {room.x + lead, y});
    y -= Pitch(line) * size_;
  }
}

void Label::PaintLine(Brush& brush, const TextLine& line, Vec2 pen) const {
  const std::size_t end = std::min(line.end, revealed_);
  for (std::size_t i = line.begin; i < end;) {
    const Vec2 origin = pen;
    const std::optional<Color> color = glyphs_[i].color;
    std::string run;
    // A run of one colour goes as one text, unless it is set tight: then each glyph has its place.
    for (; i < end && glyphs_[i].color == color && (run.empty() || squeeze_ == 0); ++i) {
      AppendCharacter(run, glyphs_[i].character);
      pen.x += (glyphs_[i].advance - squeeze_) * size_;
    }
    brush.Text(origin, std::move(run), style_.Sized(size_).In(color.value_or(style_.color)));
  }
}

void Label::Describe(WidgetInfo& info) const {
  info.text = text();
  info.font = size_;
  if (const auto& lines = Lines(inner().width, size_); lines.size() > 1) {
    for (const TextLine& line : lines) {
      std::string& shown = info.lines.emplace_back();
      for (std::size_t i = line.begin; i < std::min(line.end, revealed_); ++i) {
        AppendCharacter(shown, glyphs_[i].character);
      }
      // A line that a line feed ends keeps it, to tell it from one that ran out of room.
      if (line.end < std::min(length(), revealed_) && glyphs_[line.end].character == U'\n') {
        shown += '\n';
      }
    }
  }
  if (!Fits(size_, squeeze_)) info.faults.push_back("clipped");
  const bool missing = std::ranges::any_of(glyphs_, [this](const Glyph& glyph) {
    return glyph.character != U'\n' && !stage().typeface().Has(glyph.character);
  });
  if (missing) info.faults.push_back("no-glyph");
}

}  // namespace happo
