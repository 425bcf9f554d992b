#include <gmock/gmock.h>

#include <set>

#include "hosts/drive/driver.h"
#include "hosts/drive/save_check.h"
#include "savedata/keys.h"
#include "savedata/tutorial_progress.h"

namespace happo {
namespace {

using Change = void (*)(PlayerState&, Store&);

TEST(SaveCheckTest, NamesTheChangedFieldsThatARestartWouldNotFind) {
  const struct {
    const char* what;
    Change change;
    std::vector<std::string> unsaved;
  } cases[] = {
      {"saved",
       [](PlayerState& state, Store& store) {
         state.UserDia = 5;
         store.SetInt("UserDia", 5);
       },
       {}},
      {"unsaved", [](PlayerState& state, Store&) { state.UserDia = 5; }, {"UserDia"}},
      {"loaded as the cap from what the store holds",
       [](PlayerState& state, Store& store) {
         store.SetInt("UserDia", 2'147'482'000);
         state.UserDia = 2'000'000'000;
       },
       {}},
      {"the clock, within its second",
       [](PlayerState& state, Store& store) {
         store.SetFloat("time", 12);
         state.time = 12.7f;
       },
       {}},
      {"the clock, a second on",
       [](PlayerState& state, Store& store) {
         store.SetFloat("time", 12);
         state.time = 13.1f;
       },
       {"time"}},
      {"a record of seconds, by a fraction",
       [](PlayerState& state, Store& store) {
         store.SetFloat("TimeHighScore", 61.9f);
         state.TimeHighScore = 61.5f;
       },
       {"TimeHighScore"}},
  };
  for (const auto& [what, change, unsaved] : cases) {
    PlayerState state;
    Store store;
    Keys saving = Keys::Saving(store);
    state.EveryFamily(saving);
    SaveCheck check;
    check.Reset(state);
    change(state, store);
    EXPECT_EQ(check.Look(state, store), unsaved) << what;
    EXPECT_THAT(check.Look(state, store), testing::IsEmpty()) << what << ", looked at again";
  }
}

// A scene holds the options and the tutorial's progress itself. The scene that loaded them from the
// store is taken in as it stands; after that each changed field must read from the store.
TEST(SaveCheckTest, NamesAChangedFieldOfTheSceneThatTheStoreLacks) {
  const struct {
    const char* what;
    int scene;
    StoredValues held;
    std::vector<std::string> unsaved;
  } looks[] = {
      {"a new scene, as loaded", 1, {{"Tutorial_2Step", 0}, {"BattleSpeed", 0.5f}}, {}},
      {"a line heard, saved", 1, {{"Tutorial_2Step", 3}, {"BattleSpeed", 0.5f}}, {}},
      {"a line heard, unsaved",
       1,
       {{"Tutorial_2Step", 4}, {"BattleSpeed", 0.5f}},
       {"Tutorial_2Step"}},
      {"the speed, unsaved", 1, {{"Tutorial_2Step", 4}, {"BattleSpeed", 1.f}}, {"BattleSpeed"}},
      {"the next scene, as loaded", 2, {{"Tutorial_2Step", 9}}, {}},
  };
  Store store({{"Tutorial_2Step", 3}, {"BattleSpeed", 0.5f}});
  SaveCheck check;
  check.Reset(PlayerState());
  for (const auto& [what, scene, held, unsaved] : looks) {
    EXPECT_EQ(check.LookAtScene(scene, held, store), unsaved) << what;
  }
}

// Every key that the game keeps a field for is one that the look describes, in the scenes that
// hold the field. Those that hold no field are read from the store where they are needed, so a
// frame cannot leave them behind.
TEST(SaveCheckTest, DescribesEveryStoredKeyThatHoldsAField) {
  const std::set<std::string, std::less<>> no_field = {
      "FirstSettingFlag", "EffectFlag", "SE", "BGM", "FirstAwakeFlag", "FirstTimeFlag"};
  Driver driver{{}};
  // Keys that a new game stores only later on.
  TutorialProgress(driver.engine().store()).Tutorial_SAVE();
  driver.game().userData().RankingGetTime_SAVE();
  Store described;
  for (const char* scene : {"Awake", "Start", "Dungeon"}) {
    if (scene == std::string_view("Dungeon")) driver.game().userData().TutorialDungeonInstant();
    driver.engine().LoadScene(scene);
    driver.Frame();
    for (const auto& [key, value] : HeldOutsideTheState(driver.game())) described.Set(key, value);
    Keys keys = Keys::Saving(described);
    driver.game().userData().EveryFamily(keys);
  }
  for (const auto& [key, value] : driver.engine().store().values()) {
    const bool stamp = key.starts_with("Ad_") || key.starts_with("FirstAwakeTime_");
    EXPECT_TRUE(described.values().contains(key) || no_field.contains(key) || stamp) << key;
  }
}

}  // namespace
}  // namespace happo
