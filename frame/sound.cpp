#include "frame/sound.h"

#include "platform/rules/strings.h"

namespace happo {

BGM::BGM(Audio& audio, std::string_view scene) : audio_(audio) {
  if (scene == "Start") {
    CallBGM_Start();
  } else if (scene == "Dungeon") {
    CallBGM_Dungeon();
  } else {
    StopBGM();
  }
}

void BGM::StopBGM() {
  audio_.StopMusic();
  playing_ = {};
}

void BGM::Play(std::string_view track) {
  StopBGM();
  audio_.PlayMusic(Cat("BGM_", track));
  playing_ = track;
}

void SE::CallEffectSound(int group) { Play(Cat("EffectSound", group)); }

// Copies of one clip started together would only add up to a louder, distorted one.
void SE::Play(std::string clip) {
  if (std::exchange(moment_, scheduler_.now()) != scheduler_.now()) played_.clear();
  if (std::ranges::count(played_, clip) > 0) return;
  audio_.PlayCue(played_.emplace_back(std::move(clip)));
}

}  // namespace happo
