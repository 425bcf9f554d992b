// How far the player has come through the tutorial, and through the guide to the dungeon screen.
#pragma once

namespace happo {

class Keys;

// The values of TutorialStep, each named for what its dialogue is about.
enum class Lesson {
  Welcome,
  ChooseOperator,
  ChooseItem,
  ChooseMonsters,
  FirstRoom,
  FirstBattle,
  Recruiting,
  OtherRooms,
  Chest,
  Fusion,
  Boss,
  AfterTheBoss,
  BackAtBase,
  Finished
};

struct TutorialProgress {
  Lesson TutorialStep{};
  int Tutorial_2Step = 0;  // the guide's next line

  bool InTutorial() const { return TutorialStep != Lesson::Finished; }

  void TutorialKeys(Keys& keys);
};

}  // namespace happo
