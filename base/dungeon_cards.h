// The first step of a departure: the five dungeons, and the rules and records of the one chosen.
#pragma once

#include "catalogue/codes.h"
#include "platform/widgets.h"
#include "savedata/slots.h"

namespace happo {

class UserData;
struct RunData;

class DungeonCards {
 public:
  // Chooses into `choice`.
  DungeonCards(Node& column, UserData& userData, RunData& choice,
               std::function<void(DungeonKind)> on_card, std::function<void()> on_set);

  void ShowCards(bool in_tutorial);
  // Makes it the chosen dungeon, and describes it.
  void OpneDungeon(DungeonKind kind);
  bool IsDescribing() const { return O_DungeonInfoPanel.shown(); }

 private:
  struct Card {
    DungeonKind kind;
    Node* node;
    Node* lock;
  };

  void AddCard(DungeonKind kind, std::function<void()> on_tap);
  void AddBanner();
  void AddModeButton();
  void DungeonModeChenge();
  void Describe();

  UserData& userData_;
  RunData& choice_;
  Node& cards_;
  Node& O_DungeonInfoPanel;
  std::vector<Card> O_DungeonPanel;
  Node* banner_;
  Image *scenery_, *emblem_;
  Label *T_DungeonTypeText, *T_DungeonHighScoreText, *T_DungeonInfoText;
  Node* O_ModeChengeButton;
  Slots<Label*, TimeAttackModeCount> O_TimeAttackModeIcon{};
};

}  // namespace happo
