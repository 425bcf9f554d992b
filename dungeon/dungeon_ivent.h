// An event room: an encounter to accept or decline, and what came of it.
#pragma once

#include "dungeon/dungeon_frame.h"
#include "dungeon/rules/encounters.h"

namespace happo {

class DungeonIvent {
 public:
  DungeonIvent(DungeonFrame& frame, TutorialController& tutorial);

  void CallIvent();
  // Asks again the encounter that a closed game left unanswered, if any.
  void ResumeIvent();

 private:
  void YESIvent();
  void NOIvent();
  void Ask(int number);
  void Answered();
  void Tell(std::string_view text, bool asks);

  DungeonFrame& frame_;
  TutorialController& tutorial_;
  PopUp pop_up_;
  Image* picture_;
  Label *T_Info1, *T_Info2;
  Node *answers_, *close_;
  Routines typing_;
  const Encounter* encounter_ = nullptr;
};

}  // namespace happo
