/*
 * Keeps the player's options in fields and saves them on each change; the volumes have no field
 * and go straight to the sound players and the store. The constructor writes the defaults if
 * FirstSettingFlag is 0, then loads. A change of a switch or of the speed saves the whole group of
 * fields, so SettingLoad has to read them all before it calls such a setter, or unread ones would
 * be saved as 0.
 */
#include "frame/setting.h"

#include <algorithm>

#include "frame/sound.h"
#include "platform/rules/store.h"
#include "savedata/keys.h"

namespace happo {
namespace {

// An index into Speeds, where 2 gives 0.5.
constexpr int FirstSpeedButton = 2;

// Keeps a volume from 0 to 1: -0.2 gives 0 and 2.5 gives 1. A NaN fails the comparison and gives 0
// too.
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

// Reads each option as a switch would set it and saves them all, so that a value that no switch
// could have stored is put right.
void Setting::SettingLoad() {
  SliderSE(GetSE());
  SliderBGM(GetBGM());
  // Anything but 0 counts as on here, while the three flags below need exactly 1: a stored 7
  // becomes 1 here and 0 there.
  LOGEffectFlag = store_.GetInt("LOGEffectFlag") != 0;
  ItemUseCheckFlag = store_.GetInt("ItemUseCheckFlag") == 1;
  NormalBattleAutoFlag = store_.GetInt("NormalBattleAutoFlag") == 1;
  BOSSBattleAutoFlag = store_.GetInt("BOSSBattleAutoFlag") == 1;
  BattleSpeed = store_.GetFloat("BattleSpeed");
  // A speed that is not in Speeds becomes button 0, and so 1.5. The call also saves the flags read
  // above.
  SwitchSEPPD(SpeedButton());
}

void Setting::SwitchLOGEffectFlag(int Flag) { Switch(LOGEffectFlag, Flag); }

void Setting::SwitchItemUseCheckFlag(int Flag) { Switch(ItemUseCheckFlag, Flag); }

void Setting::SwitchNomalBattleAutoFlag(int Flag) { Switch(NormalBattleAutoFlag, Flag); }

void Setting::SwitchBOSSBattleAutoFlag(int Flag) { Switch(BOSSBattleAutoFlag, Flag); }

void Setting::SwitchSEPPD(int button) {
  // `button` must be from 0 to 3, as it indexes Speeds directly.
  BattleSpeed = Speeds[button];
  SettingSave();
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
  // Exact comparison works because the four speeds have exact binary values and BattleSpeed is set
  // from this same table.
  const auto speed = std::ranges::find(Speeds, BattleSpeed);
  return speed == Speeds.end() ? 0 : static_cast<int>(speed - Speeds.begin());
}

float Setting::GetSE() const { return Volume(store_.GetFloat("SE")); }
float Setting::GetBGM() const { return Volume(store_.GetFloat("BGM")); }

void Setting::Switch(int& option, int value) {
  option = value;
  SettingSave();
}

void Setting::SettingKeys(Keys& keys) {
  keys.Number("LOGEffectFlag", LOGEffectFlag, allowed::Flag);
  keys.Number("ItemUseCheckFlag", ItemUseCheckFlag, allowed::Flag);
  keys.Number("NormalBattleAutoFlag", NormalBattleAutoFlag, allowed::Flag);
  keys.Number("BOSSBattleAutoFlag", BOSSBattleAutoFlag, allowed::Flag);
  keys.Seconds("BattleSpeed", BattleSpeed);
}

void Setting::SettingSave() {
  Keys keys = Keys::Saving(store_);
  SettingKeys(keys);
}

}  // namespace happo
