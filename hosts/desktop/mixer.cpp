/*
 * Finds SDL's mixer functions by name at run time and plays one piece of music, with cues over it.
 * Before Begin, the last music asked for and the volumes are only remembered. After it, the first
 * sound opens the device through Open, whose result is kept, so a failure is reported once and not
 * tried again. The other methods call the library only once Open has succeeded.
 */
#include "hosts/desktop/mixer.h"

#include <iostream>
#include <utility>

#include "hosts/native/late_library.h"
#include "platform/rules/numbers.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int SampleRate = 44100, Stereo = 2, BufferSamples = 1024, Voices = 24;
// SDL's mixer reads -1 by its place in a call: endless loops, the first free channel, or all
// channels.
constexpr int Forever = -1, AnyVoice = -1, EveryVoice = -1;

// What of SDL's mixer the game calls.
struct Mix {
  // Stays first, since members are initialised in order and those below call Find on it.
  LateLibrary library{"libSDL2_mixer-2.0.so.0"};
// Each pointer takes the name and type of its function, so the compiler still checks the
// arguments.
#define HAPPO_FIND(name) decltype(&::name) name = library.Find<decltype(::name)>(#name)
  HAPPO_FIND(Mix_OpenAudio);
  HAPPO_FIND(Mix_AllocateChannels);
  HAPPO_FIND(Mix_CloseAudio);
  HAPPO_FIND(Mix_LoadMUS);
  HAPPO_FIND(Mix_FreeMusic);
  HAPPO_FIND(Mix_PlayMusic);
  HAPPO_FIND(Mix_PauseMusic);
  HAPPO_FIND(Mix_ResumeMusic);
  HAPPO_FIND(Mix_VolumeMusic);
  HAPPO_FIND(Mix_LoadWAV);
  HAPPO_FIND(Mix_FreeChunk);
  HAPPO_FIND(Mix_PlayChannel);
  HAPPO_FIND(Mix_HaltChannel);
  HAPPO_FIND(Mix_Volume);
#undef HAPPO_FIND
};

// Null if the mixer or a function of it is missing.
const Mix* OpenMix() {
  static const Mix mix;
  return mix.library.whole() ? &mix : nullptr;
}

}  // namespace

// OpenMix() is not null here, as music and cues are loaded only after Open has succeeded.
void FreeMusic(Mix_Music* music) { OpenMix()->Mix_FreeMusic(music); }
void FreeChunk(Mix_Chunk* chunk) { OpenMix()->Mix_FreeChunk(chunk); }

Mixer::~Mixer() {
  // The mixer wants its sounds freed before the device closes, and the members' own destructors
  // would run only after this body.
  music_.reset();
  cues_.clear();
  if (open_ == true) OpenMix()->Mix_CloseAudio();
}

void Mixer::PlayMusic(std::string_view clip) {
  if (!begun_) waiting_music_ = clip;
  if (!Open()) return;
  // A clip that fails to load leaves silence, as the music before it is freed all the same.
  music_.reset(OpenMix()->Mix_LoadMUS(FileOf(clip).c_str()));
  if (music_) OpenMix()->Mix_PlayMusic(music_.get(), Forever);
}

void Mixer::StopMusic() {
  waiting_music_.clear();
  // Freeing music that is playing also halts it.
  music_.reset();
}

void Mixer::SetMusicVolume(float volume) {
  music_volume_ = volume;
  ApplyVolumes();
}

void Mixer::PlayCue(std::string_view clip) {
  if (!Open()) return;
  auto& cue = cues_[std::string(clip)];
  // Each cue is loaded once and kept; one that failed is tried again at the next call.
  if (!cue) cue.reset(OpenMix()->Mix_LoadWAV(FileOf(clip).c_str()));
  // When all the voices are busy, the cue is dropped.
  if (cue) OpenMix()->Mix_PlayChannel(AnyVoice, cue.get(), 0);
}

void Mixer::SetCueVolume(float volume) {
  cue_volume_ = volume;
  ApplyVolumes();
}

void Mixer::Begin() {
  // Set before PlayMusic is called, which would otherwise only store the clip again.
  if (std::exchange(begun_, true)) return;
  if (!waiting_music_.empty()) PlayMusic(std::exchange(waiting_music_, {}));
}

void Mixer::Pause() {
  if (open_ != true) return;
  OpenMix()->Mix_PauseMusic();
  OpenMix()->Mix_HaltChannel(EveryVoice);
}

void Mixer::Resume() {
  if (open_ == true) OpenMix()->Mix_ResumeMusic();
}

bool Mixer::Open() {
  if (!begun_) return false;
  if (open_) return *open_;
  const Mix* mix = OpenMix();
  open_ = mix && mix->Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
  if (*open_) {
    // The channels come first, because a volume set for all reaches only those already allocated.
    mix->Mix_AllocateChannels(Voices);
    ApplyVolumes();
  } else {
    std::cerr << "Playing without sound: " << (mix ? SDL_GetError() : "there is no SDL_mixer")
              << '\n';
  }
  return *open_;
}

void Mixer::ApplyVolumes() {
  if (open_ != true) return;
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
  OpenMix()->Mix_VolumeMusic(RoundToInt(music_volume_ * MIX_MAX_VOLUME));
  OpenMix()->Mix_Volume(EveryVoice, RoundToInt(cue_volume_ * MIX_MAX_VOLUME));
}

std::string Mixer::FileOf(std::string_view clip) const { return folder_ / Cat(clip, ".ogg"); }

}  // namespace happo
