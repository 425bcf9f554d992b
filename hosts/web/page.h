// What the page supplies to the game. page/imports.js is the other side of this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#define HAPPO_IMPORT(name) __attribute__((import_module("page"), import_name(#name))) name

namespace happo::page {

// A text reaches the page as the address of this pair.
struct Text {
  Text(std::string_view text) : bytes(text.data()), size(text.size()) {}
  Text(const std::string& text) : Text(std::string_view(text)) {}

  const char* bytes;
  std::size_t size;
};

// Texts come from the page through a queue, which is read with Receive.
std::size_t HAPPO_IMPORT(NextTextSize)();
void HAPPO_IMPORT(TakeText)(char* destination);

inline std::string Receive() {
  std::string text(NextTextSize(), '\0');
  TakeText(text.data());
  return text;
}

// Queues the save's text, and then that of the changes since it was written whole; each is empty if
// there is none.
void HAPPO_IMPORT(ReadSave)();
void HAPPO_IMPORT(SetSaveAside)();
// Writes the whole save, or else the changes since it was last written whole.
bool HAPPO_IMPORT(WriteSave)(const Text& save, bool whole);

// Queues the log-in's text, which is empty if there is none.
void HAPPO_IMPORT(ReadLogin)();
void HAPPO_IMPORT(WriteLogin)(const Text& login);
void HAPPO_IMPORT(Fetch)(const Text& request_json, int timeout_milliseconds);
// Gives the status of the oldest answer and queues its body, or gives a negative number.
int HAPPO_IMPORT(NextAnswer)();
bool HAPPO_IMPORT(IsOnline)();

void HAPPO_IMPORT(PlayMusic)(const Text& clip);
void HAPPO_IMPORT(StopMusic)();
void HAPPO_IMPORT(SetMusicVolume)(float volume);
void HAPPO_IMPORT(PlayCue)(const Text& clip);
void HAPPO_IMPORT(SetCueVolume)(float volume);

// Places are in device pixels from the top left corner, and colours are 0xRRGGBBAA.
void HAPPO_IMPORT(OpenKeyboard)(const Text& text, int kind, int x, int y, int width, int height);
void HAPPO_IMPORT(CloseKeyboard)();

void HAPPO_IMPORT(Clip)(int x, int y, int width, int height);
void HAPPO_IMPORT(Box)(int x, int y, int width, int height, float radius, std::uint32_t top,
                       std::uint32_t bottom, std::uint32_t rim, float rim_width);
void HAPPO_IMPORT(Sprite)(const Text& page, int from_x, int from_y, int from_width, int from_height,
                          int x, int y, int width, int height, std::uint32_t tint, bool mirrored,
                          float degrees);
void HAPPO_IMPORT(Letters)(const Text& text, float x, float y, float size, std::uint32_t color,
                           std::uint32_t outline, float outline_width);

double HAPPO_IMPORT(LocalSeconds)();
void HAPPO_IMPORT(OpenWebPage)(const Text& url);
void HAPPO_IMPORT(Log)(const Text& line);
// Answers a script's question about the screen.
void HAPPO_IMPORT(Report)(const Text& json);

}  // namespace happo::page
