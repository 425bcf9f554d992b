/*
 * Formats numbers, cuts text at separators and moves between UTF-8 bytes and code points.
 * TakeCharacter is the one decoder here: counting and cutting by characters both step through a
 * view with it, so they agree on what one character is even where bytes are malformed. The views
 * that Split and FirstCharacters return point into the caller's text, which must outlive them.
 */
#include "platform/rules/strings.h"

#include <bit>
#include <charconv>
#include <cstdio>

namespace happo {

std::string FloatText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What is left after the last separator counts even when empty: "a,," gives three fields, and an
  // empty text gives one.
  fields.push_back(text);
  return fields;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Besides a number beyond an int, this refuses leftover text, as in "7px". from_chars itself
  // takes no leading space or plus sign.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t Replacement = 0xfffd;
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};  // by number of following bytes

  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const int following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3) return Replacement;
  char32_t character = lead & (0x3f >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks a sequence stays in the text and is read next as a lead, so a cut
    // sequence never swallows the character after it.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = 0xd800 <= character && character <= 0xdfff;
  // Smallest refuses overlong forms: 0xc0 0x80 decodes to 0, which is below the 0x80 that two
  // bytes must reach.
  const bool valid = Smallest[following] <= character && character <= 0x10ffff && !surrogate;
  return valid ? character : Replacement;
}

void AppendCharacter(std::string& text, char32_t character) {
  constexpr char32_t Lead[] = {0, 0xc0, 0xe0, 0xf0};
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  // The shift binds before the or. U+3042 has two following bytes, so the lead is 0xe0 | 3, and
  // 0x81 and 0x82 follow.
  text += static_cast<char>(Lead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace happo
