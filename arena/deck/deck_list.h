// The player's decks, and which of them fights.
#pragma once

#include "platform/widgets.h"

namespace happo {

class UserData;

class DeckList {
 public:
  DeckList(Node& screen, UserData& userData, std::function<void(int deck)> OpneDeckInfo);

  // Leaves the set deck as the working deck, and so drops an edit that was not written.
  void OpneDeckList();

 private:
  void InstantDeckData(int DeckNumber);
  void DeckSet(int num);

  UserData& userData_;
  std::function<void(int)> open_deck_;
  ScrollList& list_;
};

}  // namespace happo
