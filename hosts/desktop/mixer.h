// Music and cues through SDL's mixer, which is opened only once the first frame is on the screen.
// Without the mixer or an audio device, the game runs silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <string>

#include "hosts/native/files.h"
#include "hosts/native/owned.h"
#include "platform/host.h"

namespace happo {

void FreeMusic(Mix_Music* music);
void FreeChunk(Mix_Chunk* chunk);

class Mixer : public Audio {
 public:
  explicit Mixer(Path folder) : folder_(std::move(folder)) {}
  ~Mixer() override;

  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayCue(std::string_view clip) override;
  void SetCueVolume(float volume) override;

  // Lets sound start, with the music asked for until now; a cue asked for before is let go.
  void Begin();
  // The music waits where it is, and the cues end.
  void Pause();
  void Resume();

 private:
  // Opens the device when the first sound needs it, which keeps it out of the start-up.
  bool Open();
  void ApplyVolumes();
  std::string FileOf(std::string_view clip) const;

  Path folder_;
  bool begun_ = false;
  std::string waiting_music_;  // asked for before Begin()
  std::optional<bool> open_;
  float music_volume_ = 1, cue_volume_ = 1;
  Owned<Mix_Music, FreeMusic> music_;
  std::map<std::string, Owned<Mix_Chunk, FreeChunk>> cues_;
};

}  // namespace happo
