// Tells the standard output all that passes between the game and its save, a line of JSON each:
// {"opened":{…}}, and for every commit {"commit":{…},"scene":"…","scenes":[…],"played":seconds}
// before it and {"saved":true} after. "scenes" are those in which the frames since the last commit
// ended: while writes fail and wait for their retry, one commit carries what several scenes did. A
// frame that ends with changes that were not handed to storage, though the last write went well, is
// told as {"unsaved":[keys]}: a kill then would undo them.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/json.h"

namespace happo {

class Journal : public Storage {
 public:
  // `where` tells the scene and the seconds played, for each commit.
  Journal(std::unique_ptr<Storage> save, std::function<Json()> where)
      : save_(std::move(save)), where_(std::move(where)) {}

  Contents Load() override {
    Contents contents = save_->Load();
    Tell({{"opened", ToJson(contents.values)}});
    return contents;
  }

  bool Commit(const StoredValues& changes) override {
    Json entry = where_();
    entry["commit"] = ToJson(changes);
    Note(entry["scene"].get<std::string>());
    entry["scenes"] = std::exchange(scenes_, {});
    committed_ = true;  // at the frame's end, so its scene goes with this commit alone
    Tell(entry);
    saved_ = save_->Commit(changes);
    Tell({{"saved", saved_}});
    return saved_;
  }

  void EndFrame(const Store& store, const std::string& scene) {
    if (!std::exchange(committed_, false)) Note(scene);
    if (!saved_ || !store.changed()) return;
    Json keys = Json::array();
    for (const auto& [key, value] : store.unsaved()) keys.push_back(key);
    Tell({{"unsaved", keys}});
  }

 private:
  void Note(const std::string& scene) {
    if (scenes_.empty() || scenes_.back() != scene) scenes_.push_back(scene);
  }
  static void Tell(const Json& entry) { std::cout << JsonText(entry) << std::endl; }

  std::unique_ptr<Storage> save_;
  std::function<Json()> where_;
  bool saved_ = true;
  std::vector<std::string> scenes_;  // where each frame since the last commit ended, in turn
  bool committed_ = false;           // in the frame under way
};

}  // namespace happo
