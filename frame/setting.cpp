#include "frame/setting.h"

#include <algorithm>

#include "frame/sound.h"
#include "platform/rules/store.h"

namespace happo {
namespace {

constexpr int FirstSpeedButton = 2;

float Volume(float stored) { return stored > 0 ? std::min(stored, 1.f) : 0; }

}  // namespace

Setting::Setting(Store& store, SE& se, BGM& bgm) : store_(store), se_(se), bgm_(bgm) {
  if (store_.GetInt("FirstSettingFlag") == 0) FirstSettting();
  SettingLoad();
}

void Setting::FirstSettting() {
  store_.SetInt("FirstSettingFlag", 1);
  store_.SetInt("EffectFlag", 1);
  SwitchSEPPD(FirstSpeedButton);
  SwitchLOGEffectFlag(1);
  SwitchItemUseCheckFlag(0);
  SwitchNomalBattleAutoFlag(0);
  SwitchBOSSBattleAutoFlag(0);
  SliderSE(1);
  SliderBGM(0.5f);
}

// Goes through the switches, so that a value that no switch could have stored is put right.
void Setting::SettingLoad() {
  SliderSE(GetSE());
  SliderBGM(GetBGM());
  SwitchLOGEffectFlag(store_.GetInt("LOGEffectFlag") != 0);
  SwitchItemUseCheckFlag(store_.GetInt("ItemUseCheckFlag") == 1);
  SwitchNomalBattleAutoFlag(store_.GetInt("NormalBattleAutoFlag") == 1);
  SwitchBOSSBattleAutoFlag(store_.GetInt("BOSSBattleAutoFlag") == 1);
  BattleSpeed = store_.GetFloat("BattleSpeed");
  SwitchSEPPD(SpeedButton());
}

void Setting::SwitchLOGEffectFlag(int Flag) { Switch(LOGEffectFlag, "LOGEffectFlag", Flag); }

void Setting::SwitchItemUseCheckFlag(int Flag) {
  Switch(ItemUseCheckFlag, "ItemUseCheckFlag", Flag);
}

void Setting::SwitchNomalBattleAutoFlag(int Flag) {
  Switch(NormalBattleAutoFlag, "NormalBattleAutoFlag", Flag);
}

void Setting::SwitchBOSSBattleAutoFlag(int Flag) {
  Switch(BOSSBattleAutoFlag, "BOSSBattleAutoFlag", Flag);
}

void Setting::SwitchSEPPD(int button) {
  BattleSpeed = Speeds[button];
  store_.SetFloat("BattleSpeed", BattleSpeed);
}

void Setting::SliderSE(float volume) {
  se_.SetVolume(volume);
  store_.SetFloat("SE", volume);
}

void Setting::SliderBGM(float volume) {
  bgm_.SetVolume(volume);
  store_.SetFloat("BGM", volume);
}

int Setting::SpeedButton() const {
  const auto speed = std::ranges::find(Speeds, BattleSpeed);
  return speed == Speeds.end() ? 0 : static_cast<int>(speed - Speeds.begin());
}

float Setting::GetSE() const { return Volume(store_.GetFloat("SE")); }
float Setting::GetBGM() const { return Volume(store_.GetFloat("BGM")); }

void Setting::Switch(int& option, std::string_view key, int value) {
  option = value;
  store_.SetInt(key, value);
}

}  // namespace happo
