// Everything that the game asks of the machine it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/advertising.h"
#include "platform/backend.h"
#include "platform/geometry.h"
#include "platform/rules/clock.h"
#include "platform/rules/store.h"

namespace happo {

// The measures of the game's one font.
class Typeface {
 public:
  virtual ~Typeface() = default;
  virtual float Advance(char32_t character) const = 0;  // in ems
  virtual bool Has(char32_t character) const = 0;
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  // The size in pixels of the sprite "Atlas/name", if there is one.
  virtual std::optional<Vec2> SizeOf(std::string_view sprite) const = 0;
};

// One looping track, and any number of cues over it. Volumes run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(std::string_view clip) = 0;  // from its beginning
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PlayCue(std::string_view clip) = 0;
  virtual void SetCueVolume(float volume) = 0;  // reaches the cues already sounding
};

enum class TextKind { Plain, Mail, Password };

// Text entry. The host does the editing, input method included, and reports the whole text with
// TextEdited events until it is closed.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual void Open(std::string_view text, TextKind kind, Rect field) = 0;
  virtual void Close() = 0;
};

class System {
 public:
  virtual ~System() = default;
  virtual void OpenWebPage(std::string_view url) = 0;
  virtual void Log(std::string_view line) = 0;
};

struct Host {
  Storage& storage;
  Clock& clock;
  Typeface& typeface;
  Pictures& pictures;
  Audio& audio;
  Keyboard& keyboard;
  Backend& backend;
  Advertising& advertising;
  System& system;
};

}  // namespace happo
