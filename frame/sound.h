// A scene's music player and its player of sound cues.
#pragma once

#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/routine.h"

namespace happo {

class BGM {
 public:
  // The base and the dungeon start their tracks; any other scene starts silent.
  BGM(Audio& audio, std::string_view scene);

  // Each starts its track from the beginning.
  void CallBGM_Start() { Play("Start"); }
  void CallBGM_Dungeon() { Play("Dungeon"); }
  void CallBGM_Battle() { Play("Battle"); }
  void CallBGM_Arena() { Play("Arena"); }
  void StopBGM();

  void SetVolume(float volume) { audio_.SetMusicVolume(volume); }
  std::string_view NowBGM() const { return playing_; }

 private:
  void Play(std::string_view track);

  Audio& audio_;
  std::string_view playing_;
};

class SE {
 public:
  // The effect groups that the screens outside battle use.
  static constexpr int HurtSound = 2, HealSound = 11;

  SE(Audio& audio, const Scheduler& scheduler) : audio_(audio), scheduler_(scheduler) {}

  // The scene plays this for every tap, so a button's callback need not.
  void CallTapSound() { Play("TapSound"); }
  void CallMessageSound() { Play("MessageSound"); }
  void CallResultMessageSound() { Play("ResultMessageSound"); }
  void CallShakeSound() { Play("ShakeSound"); }
  void CallSummonSound() { Play("SummonSound"); }
  void CallDungeonMoveSound() { Play("DungeonMoveSound"); }
  void CallEffectSound(int group);  // 0 to 11

  void SetVolume(float volume) { audio_.SetCueVolume(volume); }

 private:
  void Play(std::string clip);

  Audio& audio_;
  const Scheduler& scheduler_;
  double moment_ = -1;
  std::vector<std::string> played_;  // at that moment
};

}  // namespace happo
