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
  // The guide has lines that the player has not heard: it has not begun, or was cut off by a kill.
  bool GuideUnheard() const;

  // The lessons from the first room to the boss are given on the tutorial's run. Once that run is
  // over, however it ended, the rest of them are passed by, and the goddess welcomes the player
  // home. The lesson on how a run ends is given on the result, as the run ends at the boss.
  void RunIsOver();

  void Tutorial_LOAD();
  void Tutorial_SAVE();
  void TutorialKeys(Keys& keys);

  Lesson TutorialStep{};
  int Tutorial_2Step = 0;  // the guide's next line, saved with each line said

 private:
  Store& store_;
};

}  // namespace happo
