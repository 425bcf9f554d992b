// Colour tags and Japanese line breaking.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace happo {

class Typeface;

// How far below the middle of a line its baseline lies, in ems.
inline constexpr float BaselineBelowCentre = 0.38f;

struct Glyph {
  char32_t character;
  float advance;               // in ems
  std::optional<Color> color;  // from the innermost tag around it
  bool operator==(const Glyph&) const = default;
};

enum class Tags { Read, Ignore };

// The characters of `text`. <color=#rrggbb>…</color> tags nest; a stray closing tag is dropped,
// an unclosed one runs to the end, and anything else in angle brackets is ordinary text.
std::vector<Glyph> Shape(std::string_view text, Tags tags, const Typeface& typeface);

struct TextLine {
  std::size_t begin, end;
  float width;              // in ems
  bool parts_word = false;  // it ends inside a Japanese word that is longer than the line
};

// Breaks at line feeds and wherever `width` ems run out: between words (a run of katakana, of kanji
// or of Latin letters and figures is one), and never before closing punctuation, a small kana, ー
// or ン, nor after an opening bracket. Only a word longer than the line is parted.
std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float width);

}  // namespace happo
