// Building decks: the list, the deck being edited, and the pickers that fill it. An edit lives in
// the working deck until it is registered, or a tactic is chosen.
#pragma once

#include "arena/deck/deck_info.h"
#include "arena/deck/deck_list.h"
#include "base/kept_list.h"
#include "base/operator_picker.h"
#include "frame/question.h"
#include "monsters/tactics_list.h"

namespace happo {

class BookMonsterInfo;

class DeckEditor {
 public:
  DeckEditor(BaseFrame& frame, BookMonsterInfo& monster_info, std::function<void()> on_back);

  void OpneDeckList();

 private:
  void OpneDeckInfo(int Num);
  void ShowDeckInfo();
  void CloseDeckInfo();
  void LeaveDeckInfo();
  void SaveDeck();
  void RefuseName();

  void DeckOperatorSetOpne();
  void DeckOperatorSet(Operator who);
  void DeckMonsterSetOpne(int Num);
  void DeckMonsterSet(int Num);
  void DeckTacticsSetOpne(int Num);
  void DeckTacticsSet(int place, int Num);

  BaseFrame& frame_;
  UserData& userData_;
  std::function<void()> on_back_;
  Node& DeckListPanel;
  Node& info_screen_;
  Node& operator_screen_;
  Node& monster_screen_;
  DeckList list_;
  DeckInfo info_;
  OperatorPicker operators_;
  KeptList monsters_;
  TacticsList DeckTacticsPanel;
  Question discard_;
  int CheckingDeckNumber = 0;
  int CheckingSetMonsterNumber = 0;
};

}  // namespace happo
