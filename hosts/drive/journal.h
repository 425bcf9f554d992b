// Tells the standard output all that passes between the game and its save, a line of JSON each:
// {"opened":{…}}, and for every commit {"commit":{…},"scene":"…"} before it and {"saved":true}
// after.
#pragma once

#include <functional>
#include <iostream>
#include <memory>

#include "hosts/common/json.h"

namespace happo {

class Journal : public Storage {
 public:
  Journal(std::unique_ptr<Storage> save, std::function<std::string()> scene)
      : save_(std::move(save)), scene_(std::move(scene)) {}

  Contents Load() override {
    Contents contents = save_->Load();
    Tell({{"opened", ToJson(contents.values)}});
    return contents;
  }

  bool Commit(const StoredValues& changes) override {
    Tell({{"commit", ToJson(changes)}, {"scene", scene_()}});
    const bool saved = save_->Commit(changes);
    Tell({{"saved", saved}});
    return saved;
  }

 private:
  static void Tell(const Json& entry) { std::cout << JsonText(entry) << std::endl; }

  std::unique_ptr<Storage> save_;
  std::function<std::string()> scene_;
};

}  // namespace happo
