// The five pages that introduce the arena on the first visit.
#pragma once

#include "frame/pop_up.h"

namespace happo {

class OpeningPages {
 public:
  explicit OpeningPages(const Services& services);

  // Shows the next page. After the last it closes, and they are never shown again.
  void ArenaOpning();

 private:
  void ShowPage(int number);

  UserData& userData_;
  PopUp ArenaOpningPanel;
  Label *title_, *text_, *count_;
  Node* pictures_;
  Button* next_;
  int ArenaOpningStep = 0;
};

}  // namespace happo
