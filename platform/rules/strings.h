// Building, splitting and decoding UTF-8 text.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace happo {

// A float as the game shows it: seven significant digits, no trailing zeros.
std::string FloatText(double value);
// A time in seconds as a clock shows it: two decimals, so that a float's noise never shows.
std::string SecondsText(double seconds);

inline void Append(std::string& text, std::string_view part) { text += part; }
inline void Append(std::string& text, char part) { text += part; }
void Append(std::string& text, std::integral auto part) { text += std::to_string(part); }
void Append(std::string& text, std::floating_point auto part) { text += FloatText(part); }

// Texts and numbers joined: Cat("LV ", 42).
std::string Cat(const auto&... parts) {
  std::string text;
  (Append(text, parts), ...);
  return text;
}

// The fields between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The int that the whole of `text` spells in decimal.
std::optional<int> ParseInt(std::string_view text);

// Takes the first character off a non-empty text. A byte that is not UTF-8 comes out as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

int CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace happo
