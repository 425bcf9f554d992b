// A host with no machine behind it.
#pragma once

#include "platform/engine.h"
#include "platform/widgets.h"

namespace happo {

// Stands in for all nine services of a host at once. What the engine does is recorded in plain
// fields for a test to read, and the switches among them make the host misbehave.
struct TestHost : Storage,
                  Clock,
                  Typeface,
                  Pictures,
                  Audio,
                  Keyboard,
                  Backend,
                  Advertising,
                  System {
  // One object serves for each interface, so the result is usable only while this host lives.
  Host host() { return {*this, *this, *this, *this, *this, *this, *this, *this, *this}; }

  Contents Load() override { return saved; }
  bool Commit(const StoredValues& changes) override {
    // Counts refused writes too, while commits holds only those that succeeded.
    ++tries;
    if (disk_full) return false;
    commits.push_back(changes);
    return true;
  }
  // Time stands still here; frames alone move the engine's own time.
  DateTime Now() const override { return {2030, 1, 1}; }
  // Half a square for ASCII and a whole one for the rest, so line breaks can be worked out by
  // hand.
  float Advance(char32_t character) const override { return character < 0x80 ? 0.5f : 1; }
  bool Has(char32_t character) const override { return character != 0xfffd; }
  std::optional<Vec2> SizeOf(std::string_view sprite) const override {
    return sprite.starts_with("Icon/") ? std::optional{Vec2{64, 64}} : std::nullopt;
  }
  void PlayMusic(std::string_view clip) override { music = clip; }
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float volume) override { music_volume = volume; }
  void PlayCue(std::string_view clip) override { cues.emplace_back(clip); }
  void SetCueVolume(float volume) override { cue_volume = volume; }
  void Open(std::string_view text, TextKind, Rect) override {
    keyboard_open = true;
    // Closing leaves this text in place, so keyboard_open alone tells whether the keyboard is up.
    keyboard_text = text;
  }
  void Close() override { keyboard_open = false; }
  // The request is dropped and its callback kept, so a test answers when it likes, even twice.
  void Send(Request, OnAnswer on_answer) override { sent.push_back(std::move(on_answer)); }
  // Nothing to do, as tests call the kept callbacks themselves.
  void Deliver() override {}
  bool IsReachable() const override { return true; }
  Record LoadLogin() override { return {}; }
  void SaveLogin(const Record&) override {}
  void Initialise(std::string_view) override {}
  std::unique_ptr<RewardedVideo> CreateVideo(std::string_view, Node&,
                                             std::function<void(AdEvent)>) override {
    // No video is ever available.
    return nullptr;
  }
  void OpenWebPage(std::string_view) override {}
  void Log(std::string_view) override {}

  Contents saved;
  std::vector<StoredValues> commits;
  int tries = 0;
  bool disk_full = false, keyboard_open = false;
  std::string music, keyboard_text;
  std::vector<std::string> cues;
  // -1 tells a volume that was never set from one set to 0.
  float music_volume = -1, cue_volume = -1;
  std::vector<OnAnswer> sent;
};

}  // namespace happo
