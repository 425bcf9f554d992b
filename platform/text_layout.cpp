#include "platform/text_layout.h"

#include <charconv>

#include "platform/host.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr std::u32string_view NeverFirst =
    U"。、，．！？」』）】］〉》ー〜～・：；…々％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶンん,.!?)]"
    U"%: ";
constexpr std::u32string_view NeverLast = U"「『（【［〈《([";

// A word is a run of one script: Latin letters and figures, katakana (a name), or kanji (a
// compound such as 上昇). Hiragana joins words, and a line may break on either side of it.
enum class Script { Other, Latin, Katakana, Kanji };

Script ScriptOf(char32_t character) {
  if (U'!' <= character && character <= U'~') return Script::Latin;
  if ((U'ァ' <= character && character <= U'ヺ') || character == U'ー') return Script::Katakana;
  if ((U'一' <= character && character <= U'鿿') || (U'㐀' <= character && character <= U'䶿') ||
      character == U'々') {
    return Script::Kanji;
  }
  return Script::Other;
}

bool Kinsoku(char32_t before, char32_t after) {
  return NeverFirst.find(after) == NeverFirst.npos && NeverLast.find(before) == NeverLast.npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  const Script script = ScriptOf(before);
  return Kinsoku(before, after) && (script == Script::Other || script != ScriptOf(after));
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  constexpr std::size_t Digits = 6;
  std::string_view rest = text;
  if (!TakePrefix(rest, "<color=#") || rest.size() <= Digits || rest[Digits] != '>') return {};
  std::uint32_t rgb = 0;
  const char* end = rest.data() + Digits;
  if (std::from_chars(rest.data(), end, rgb, 16).ptr != end) return {};
  text = rest.substr(Digits + 1);
  return Rgb(rgb);
}

// A paragraph of two lines reads best when it is parted after a clause. `full` is the first glyph
// that the line has no room for.
std::optional<std::size_t> ClauseEnd(std::span<const Glyph> glyphs, std::size_t begin,
                                     std::size_t full, float width) {
  float rest = 0;
  for (std::size_t i = full; i < glyphs.size() && glyphs[i].character != U'\n' && rest <= width;
       ++i) {
    rest += glyphs[i].advance;
  }
  for (std::size_t end = full; end > begin && rest <= width; rest += glyphs[--end].advance) {
    const char32_t last = glyphs[end - 1].character;
    if ((last == U'。' || last == U'、') && CanBreakBetween(last, glyphs[end].character))
      return end;
  }
  return std::nullopt;
}

// Where the line that starts at `begin` ends, and whether that parts a word.
std::pair<std::size_t, bool> LineEnd(std::span<const Glyph> glyphs, std::size_t begin,
                                     float width) {
  float used = 0;
  for (std::size_t i = begin; i < glyphs.size(); ++i) {
    if (glyphs[i].character == U'\n') return {i, false};
    used += glyphs[i].advance;
    if (used <= width || i == begin || glyphs[i].character == U' ') continue;
    if (const auto clause = ClauseEnd(glyphs, begin, i, width)) return {*clause, false};
    for (std::size_t end = i; end > begin; --end) {
      if (CanBreakBetween(glyphs[end - 1].character, glyphs[end].character)) return {end, false};
    }
    // A word longer than the line is parted, still never before a small kana or the like. A run
    // of Latin letters that long is a code or a jumble rather than a word, and may be parted.
    const auto parted = [&](std::size_t end) {
      return std::pair{end, ScriptOf(glyphs[end - 1].character) != Script::Latin};
    };
    for (std::size_t end = i; end > begin; --end) {
      if (Kinsoku(glyphs[end - 1].character, glyphs[end].character)) return parted(end);
    }
    return parted(i);
  }
  return {glyphs.size(), false};
}

}  // namespace

std::vector<Glyph> Shape(std::string_view text, Tags tags, const Typeface& typeface) {
  std::vector<Glyph> glyphs;
  std::vector<Color> open;
  while (!text.empty()) {
    if (tags == Tags::Read) {
      if (const auto color = TakeOpeningTag(text)) {
        open.push_back(*color);
        continue;
      }
      if (TakePrefix(text, "</color>")) {
        if (!open.empty()) open.pop_back();
        continue;
      }
    }
    const char32_t character = TakeCharacter(text);
    if (character < U' ' && character != U'\n') continue;
    glyphs.push_back({character, character == U'\n' ? 0 : typeface.Advance(character),
                      open.empty() ? std::nullopt : std::optional{open.back()}});
  }
  return glyphs;
}

std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float width) {
  constexpr float Slack = 0.01f;  // a text given exactly its own width must not wrap
  std::vector<TextLine> lines;
  for (std::size_t begin = 0;;) {
    const auto [end, parts_word] = LineEnd(glyphs, begin, width + Slack);
    const bool wrapped = end < glyphs.size() && glyphs[end].character != U'\n';
    TextLine& line = lines.emplace_back(TextLine{begin, end, 0, parts_word});
    while (wrapped && line.end > begin && glyphs[line.end - 1].character == U' ') --line.end;
    for (std::size_t i = begin; i < line.end; ++i) line.width += glyphs[i].advance;
    if (end == glyphs.size()) return lines;
    begin = wrapped ? end : end + 1;
  }
}

}  // namespace happo
