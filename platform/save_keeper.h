// Looks after the store: loads it, commits it at the end of every frame that changed it, tries a
// failed write again, and tells the player when the save is in trouble: for long enough to read,
// and again while the trouble lasts.
#pragma once

#include "platform/node.h"
#include "platform/rules/store.h"

namespace happo {

class SaveKeeper {
 public:
  // Notices appear on `layer`.
  SaveKeeper(Storage& storage, Node& layer);

  Store& store() { return store_; }
  void EndFrame();
  void Commit();

 private:
  void Tell(std::string_view text);
  void Close();

  Storage& storage_;
  Store store_;
  Node& notice_;
  Label* text_;
  Node* close_;
  Routines retry_, reading_, reminder_;
  bool failing_ = false;
};

}  // namespace happo
