#include <gmock/gmock.h>

#include "hosts/drive/save_check.h"
#include "savedata/keys.h"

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

}  // namespace
}  // namespace happo
