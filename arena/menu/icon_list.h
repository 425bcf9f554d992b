// Choosing the profile icon.
#pragma once

#include "platform/widgets.h"
#include "savedata/arena_data.h"

namespace happo {

class UserData;

class IconList {
 public:
  IconList(Node& screen, UserData& userData, std::function<void()> on_set);

  void OpenIconList();

 private:
  void SetIconList(int Num);

  UserData& userData_;
  std::function<void()> on_set_;
  // Points to the tiles made in the constructor, indexed by icon number, with those still locked
  // included.
  Slots<Node*, ArenaIconCount> ArenaIconLists;
  Label* shop_hint_;
};

}  // namespace happo
