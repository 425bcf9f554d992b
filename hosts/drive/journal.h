// Tells the standard output all that passes between the game and its save, a line of JSON each:
// {"opened":{…}}, and for every commit {"commit":{…},"scene":"…","played":seconds} before it and
// {"saved":true} after. A frame that ends with changes that were not handed to storage, though the
// last write went well, is told as {"unsaved":[keys]}: a kill then would undo them.
#pragma once

#include <functional>
#include <iostream>
#include <memory>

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
    Tell(entry);
    saved_ = save_->Commit(changes);
    Tell({{"saved", saved_}});
    return saved_;
  }

  void EndFrame(const Store& store) {
    if (!saved_ || !store.changed()) return;
    Json keys = Json::array();
    for (const auto& [key, value] : store.unsaved()) keys.push_back(key);
    Tell({{"unsaved", keys}});
  }

 private:
  static void Tell(const Json& entry) { std::cout << JsonText(entry) << std::endl; }

  std::unique_ptr<Storage> save_;
  std::function<Json()> where_;
  bool saved_ = true;
};

}  // namespace happo
