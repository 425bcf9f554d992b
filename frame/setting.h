// The player's options. Each scene reads them from the store, and every change is saved at once.
#pragma once

#include <array>
#include <string_view>

namespace happo {

class BGM;
class Keys;
class SE;
class Store;

class Setting {
 public:
  // The pause between two battle actions, for each speed button.
  static constexpr std::array<float, 4> Speeds{1.5f, 1.0f, 0.5f, 0.25f};

  Setting(Store& store, SE& se, BGM& bgm);

  void SwitchLOGEffectFlag(int Flag);
  void SwitchItemUseCheckFlag(int Flag);
  void SwitchNomalBattleAutoFlag(int Flag);
  void SwitchBOSSBattleAutoFlag(int Flag);
  void SwitchSEPPD(int button);
  void SliderSE(float volume);
  void SliderBGM(float volume);

  int SpeedButton() const;
  float GetSE() const;
  float GetBGM() const;

  // The options held here, under their keys. The volumes are held by the sound, and the store.
  void SettingKeys(Keys& keys);

  float BattleSpeed = 0;
  int LOGEffectFlag = 0;         // 1 shows the battle's floating texts
  int ItemUseCheckFlag = 0;      // 0 asks before an item is used
  int NormalBattleAutoFlag = 0;  // 1 starts such a battle in automatic mode
  int BOSSBattleAutoFlag = 0;

 private:
  void FirstSettting();
  void SettingLoad();
  void Switch(int& option, int value);
  void SettingSave();

  Store& store_;
  SE& se_;
  BGM& bgm_;
};

}  // namespace happo
