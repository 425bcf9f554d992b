// The result of a run, told row by row. It only shows what has already been settled and saved.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "dungeon/rules/settlement.h"

namespace happo {

class ResultScreen {
 public:
  struct Taps {
    std::function<void()> inherit, leave;
  };

  ResultScreen(DungeonFrame& frame, const Taps& taps);

  void Opne(const Settlement& settlement);

 private:
  // It keeps its place from the start, and is seen from its turn on.
  struct Line {
    Node* row;
    Label *T_Contents_Name, *T_Point_Amount, *T_Score_Amount;
    Node* record;
  };

  static Line AddLine(Node& pane, std::string name, std::string_view icon, const TextStyle& style);
  Routine ResultTextLine(Settlement settlement);
  void ShowTime(float seconds, bool record);
  Routine Tell(Line line, std::string name, std::string count, std::string score,
               bool record = false);

  DungeonFrame& frame_;
  const RunData& run_;
  Image* emblem_;
  Label* T_ResultTitle_Text;
  Line floors_, battles_, artifacts_, fusions_, kind_, total_, time_, dia_;
  Node *O_Result_InheritanceButton, *O_Result_BackButton;
  Routines telling_;
};

}  // namespace happo
