// The platform's interfaces, served by the page.
#pragma once

#include <deque>
#include <unordered_map>

#include "hosts/common/json.h"
#include "hosts/web/page.h"
#include "platform/canvas.h"
#include "platform/host.h"

namespace happo {

// The save is one text under one key, and the changes since it was written are one more, so a
// commit is all or nothing. A commit writes only the changes, which are small, until they outgrow a
// quarter of the whole; then the whole is written again.
class BrowserStorage : public Storage {
 public:
  Contents Load() override;
  bool Commit(const StoredValues& changes) override;

 private:
  StoredValues saved_;
  StoredValues unwritten_;  // changed since the whole was written
  std::size_t whole_size_ = 0;
};

class BrowserBackend : public Backend {
 public:
  void Send(Request request, OnAnswer on_answer) override;
  void Deliver() override;
  bool IsReachable() const override { return page::IsOnline(); }
  Record LoadLogin() override;
  void SaveLogin(const Record& login) override;

 private:
  std::deque<OnAnswer> callbacks_;
};

// The font's own measures rather than the browser's, so that text wraps as it does everywhere.
class BakedTypeface : public Typeface {
 public:
  // `advances_json` lists [character, ems] for each character that is not one em wide.
  explicit BakedTypeface(std::string_view advances_json);

  float Advance(char32_t character) const override;
  bool Has(char32_t) const override { return true; }  // the phone's fonts fill the gaps

 private:
  std::unordered_map<char32_t, float> advances_;
};

class BrowserKeyboard : public Keyboard {
 public:
  explicit BrowserKeyboard(const Viewport& viewport) : viewport_(viewport) {}

  void Open(std::string_view text, TextKind kind, Rect field) override;
  void Close() override { page::CloseKeyboard(); }

 private:
  const Viewport& viewport_;
};

struct BrowserAudio : Audio {
  void PlayMusic(std::string_view clip) override { page::PlayMusic(clip); }
  void StopMusic() override { page::StopMusic(); }
  void SetMusicVolume(float volume) override { page::SetMusicVolume(volume); }
  void PlayCue(std::string_view clip) override { page::PlayCue(clip); }
  void SetCueVolume(float volume) override { page::SetCueVolume(volume); }
};

struct BrowserClock : Clock {
  DateTime Now() const override {
    return DateTime::FromSeconds(static_cast<std::int64_t>(page::LocalSeconds()));
  }
};

struct BrowserSystem : System {
  void OpenWebPage(std::string_view url) override { page::OpenWebPage(url); }
  void Log(std::string_view line) override { page::Log(line); }
};

}  // namespace happo
