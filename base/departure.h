// The four steps before a run (dungeon, operator, item, monsters), and the start.
#pragma once

#include "base/dungeon_cards.h"
#include "base/item_picker.h"
#include "base/load_panel.h"
#include "base/operator_picker.h"
#include "base/party_choice.h"
#include "base/set_up_trail.h"
#include "savedata/run_data.h"

namespace happo {

class TutorialController;

class Departure {
 public:
  Departure(BaseFrame& frame, TutorialController& tutorial, BookMonsterInfo& monster_info,
            std::function<void()> on_home);

  // Opens at the step last shown.
  void OpneDungeonScreen();
  void OpneDungeon(DungeonKind kind);
  // Goes on to the next step.
  void DungeonSet();
  // A lesson of the set-up that was cut short by a kill is given again, on its own step.
  void ResumeLesson();

 private:
  void DungeonSetBack();
  void ShowStep(SetUpStep step);
  void SetOperator(Operator who);
  void SetItem(Item item);
  void DungeonStart();

  BaseFrame& frame_;
  UserData& userData_;
  RunData choice_;  // until the run begins, and only then saved
  TutorialController& tutorial_;
  std::function<void()> on_home_;
  Node& O_DungeonScreen;
  SetUpTrail trail_;
  Slots<Node*, SetUpStepCount> panels_;
  DungeonCards dungeons_;
  OperatorPicker operators_;
  ItemPicker items_;
  PartyChoice party_;
  LoadPanel load_panel_;
  SetUpStep DungeonSetStep{};
};

}  // namespace happo
