// Everything from the moment a run ends to the return to the base.
#pragma once

#include "dungeon/inheritance_screen.h"
#include "dungeon/result_screen.h"
#include "savedata/tutorial_progress.h"

namespace happo {

class RunEnd {
 public:
  RunEnd(DungeonFrame& frame, MonsterMenu& monsters, TutorialProgress& tutorial);

  // Settles the run in one commit, and then shows the result.
  void LoseIvent(ClearType CLEARTYPE);
  void AskToGiveUp();
  void ResumeInheritance();
  // Also the way out of an arena run.
  void BackStart();

 private:
  void GiveUp();

  DungeonFrame& frame_;
  UserData& userData_;
  TutorialProgress& tutorial_;
  ResultScreen result_;
  InheritanceScreen inheritance_;
  Question give_up_;
};

}  // namespace happo
