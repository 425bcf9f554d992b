// How far the player has come through the tutorial, and through the guide to the dungeon screen.
#pragma once

namespace happo {

class Keys;
class Store;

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

class TutorialProgress {
 public:
  explicit TutorialProgress(Store& store) : store_(store) { Tutorial_LOAD(); }

  bool InTutorial() const { return TutorialStep != Lesson::Finished; }

  void Tutorial_LOAD();
  void Tutorial_SAVE();

  Lesson TutorialStep{};
  int Tutorial_2Step = 0;  // the guide's next line

 private:
  void TutorialKeys(Keys keys);

  Store& store_;
};

}  // namespace happo
