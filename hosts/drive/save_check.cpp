#include "hosts/drive/save_check.h"

#include <cmath>
#include <utility>

#include "savedata/keys.h"
#include "scenes/game.h"
#include "scenes/game_scene.h"

namespace happo {
namespace {

// Describing saves nothing and changes no field, but takes a state that a load could change.
StoredValues Described(PlayerState state) {
  Store into;
  Keys keys = Keys::Saving(into);
  state.EveryFamily(keys);
  return into.values();
}

// The run's clock is saved at every whole second, so its fraction is not yet owed to the store. A
// record of seconds is owed in full.
StoredValues ClockKeys(PlayerState state) {
  Store into;
  Keys keys = Keys::Saving(into);
  state.TimerKeys(keys);
  return into.values();
}

// What a load would find: an absent key reads as nothing of the field's type.
bool Stored(const Store& store, const std::string& key, const StoredValue& value, bool clock) {
  if (const int* number = std::get_if<int>(&value)) return store.GetInt(key) == *number;
  if (const float* seconds = std::get_if<float>(&value)) {
    const float stored = store.GetFloat(key);
    return clock ? std::trunc(stored) == std::trunc(*seconds) : stored == *seconds;
  }
  return store.GetString(key) == std::get<std::string>(value);
}

}  // namespace

StoredValues HeldOutsideTheState(Game& game) {
  Store held;
  Keys keys = Keys::Saving(held);
  game.userData().HeldKeys(keys);
  if (auto* scene = dynamic_cast<GameScene*>(game.engine().scene())) scene->StoredFieldKeys(keys);
  return held.values();
}

std::vector<std::string> SaveCheck::LookAtScene(int scene, StoredValues held, const Store& store) {
  std::vector<std::string> unsaved;
  if (std::exchange(scene_, scene) == scene) {
    for (const auto& [key, value] : held) {
      const auto was = held_.find(key);
      if (was != held_.end() && was->second == value) continue;
      if (!Stored(store, key, value, /*clock=*/false)) unsaved.push_back(key);
    }
  }
  held_ = std::move(held);
  return unsaved;
}

std::vector<std::string> SaveCheck::Look(const PlayerState& state, const Store& store) {
  std::vector<std::string> unsaved;
  if (state == last_) return unsaved;
  // Most frames of a timed run move its clock alone, within a second that it does not yet owe.
  if (std::trunc(state.time) == std::trunc(last_.time)) {
    const float looked = std::exchange(last_.time, state.time);
    if (state == last_) return unsaved;
    last_.time = looked;
  }
  const StoredValues now = Described(state);
  const StoredValues before = Described(last_);
  const StoredValues clock = ClockKeys(state);
  last_ = state;
  for (const auto& [key, value] : now) {
    const auto was = before.find(key);
    if (was != before.end() && was->second == value) continue;
    if (!Stored(store, key, value, clock.contains(key))) unsaved.push_back(key);
  }
  if (unsaved.empty()) return unsaved;

  // A load mends what the store lacks or holds out of range, and a restart would mend it alike.
  PlayerState restarted = state;
  Keys loading = Keys::Loading(store);
  restarted.EveryFamily(loading);
  const StoredValues mended = Described(restarted);
  std::erase_if(unsaved, [&](const std::string& key) {
    const auto found = mended.find(key);
    return found != mended.end() && found->second == now.at(key);
  });
  return unsaved;
}

}  // namespace happo
