// What takes the place of a device's parts when a script plays.
#pragma once

#include <iostream>

#include "hosts/native/http_backend.h"
#include "hosts/native/local_clock.h"
#include "platform/host.h"

namespace happo {

class MemoryStorage : public Storage {
 public:
  Contents Load() override { return {values_}; }
  bool Commit(const StoredValues& changes) override {
    for (const auto& [key, value] : changes) values_.insert_or_assign(key, value);
    return true;
  }

 private:
  StoredValues values_;
};

// Starts at the real time, and then moves only when it is told to.
class VirtualClock : public Clock {
 public:
  DateTime Now() const override {
    return DateTime::FromSeconds(start_ + static_cast<std::int64_t>(elapsed_));
  }
  void Advance(double seconds) { elapsed_ += seconds; }

 private:
  std::int64_t start_ = LocalClock().Now().ToSeconds();
  double elapsed_ = 0;
};

// Holds answers back unless the script is waiting, so the frame in which one arrives does not
// depend on how fast the machine is.
class ScriptedBackend : public HttpBackend {
 public:
  using HttpBackend::HttpBackend;
  void Deliver() override {
    if (waiting) HttpBackend::Deliver();
  }

  bool waiting = false;
};

struct Silence : Audio {
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void PlayCue(std::string_view) override {}
  void SetCueVolume(float) override {}
};

struct ScriptedKeyboard : Keyboard {
  void Open(std::string_view, TextKind, Rect) override { is_open = true; }
  void Close() override { is_open = false; }

  bool is_open = false;
};

// The standard output is kept for answers.
struct LoggingSystem : System {
  void OpenWebPage(std::string_view url) override { std::cerr << "Opening " << url << '\n'; }
  void Log(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace happo
