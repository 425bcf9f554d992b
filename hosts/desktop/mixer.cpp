#include "hosts/desktop/mixer.h"

#include <iostream>

#include "platform/rules/numbers.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int SampleRate = 44100, Stereo = 2, BufferSamples = 1024, Voices = 24;
constexpr int Forever = -1, AnyVoice = -1, EveryVoice = -1;

}  // namespace

Mixer::~Mixer() {
  music_.reset();
  cues_.clear();
  if (open_ == true) Mix_CloseAudio();
}

void Mixer::PlayMusic(std::string_view clip) {
  if (!Open()) return;
  music_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
  if (music_) Mix_PlayMusic(music_.get(), Forever);
}

void Mixer::SetMusicVolume(float volume) {
  music_volume_ = volume;
  ApplyVolumes();
}

void Mixer::PlayCue(std::string_view clip) {
  if (!Open()) return;
  auto& cue = cues_[std::string(clip)];
  if (!cue) cue.reset(Mix_LoadWAV(FileOf(clip).c_str()));
  if (cue) Mix_PlayChannel(AnyVoice, cue.get(), 0);
}

void Mixer::SetCueVolume(float volume) {
  cue_volume_ = volume;
  ApplyVolumes();
}

void Mixer::Pause() {
  if (open_ != true) return;
  Mix_PauseMusic();
  Mix_HaltChannel(EveryVoice);
}

void Mixer::Resume() {
  if (open_ == true) Mix_ResumeMusic();
}

bool Mixer::Open() {
  if (open_) return *open_;
  open_ = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
  if (*open_) {
    Mix_AllocateChannels(Voices);
    ApplyVolumes();
  } else {
    std::cerr << "Playing without sound: " << Mix_GetError() << '\n';
  }
  return *open_;
}

void Mixer::ApplyVolumes() {
  if (open_ != true) return;
  Mix_VolumeMusic(RoundToInt(music_volume_ * MIX_MAX_VOLUME));
  Mix_Volume(EveryVoice, RoundToInt(cue_volume_ * MIX_MAX_VOLUME));
}

std::string Mixer::FileOf(std::string_view clip) const { return folder_ / Cat(clip, ".ogg"); }

}  // namespace happo
