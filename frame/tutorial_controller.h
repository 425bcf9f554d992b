// The goddess's tutorial, her guide to the dungeon screen, and the soldier's talks on tactics.
// Each scene has its own controller, which goes on from the stored progress. The screens begin a
// lesson when the player gets there; the player's taps do the rest.
#pragma once

#include <functional>

#include "catalogue/db.h"
#include "frame/speech_panel.h"
#include "savedata/slots.h"
#include "savedata/tutorial_progress.h"

namespace happo {

// What the first and the last lesson do at the base. Other scenes leave them unbound.
struct TutorialHooks {
  std::function<void()> OpneDungeonScreen = [] {};
  std::function<void(DungeonKind)> OpneDungeon = [](DungeonKind) {};
  std::function<void()> DungeonSet = [] {};
  std::function<void(Message)> MassagePopUp = [](Message) {};
  std::function<void()> MissionClearCheck = [] {};
};

// The parts of the screens that the goddess points at.
enum class Highlight {
  DungeonButton,  // at the base
  RecordsTile,
  MissionsTile,
  SetButton,
  MonsterList,
  PartyPlaces,
  DepartButton,
  Enemies,  // in a battle
  Allies,
  Skills,
  TurnOrder,
  BattleButton,
  AutoButton,
  CurrentRoom,  // in the dungeon
  RightRoom,
  Recruits,
  SkipRecruits,
  ChestOffers,
  Stamina,
  Map,
  MiniMap,
  OperatorAndFloor,
  MonstersAndItems,
};
inline constexpr int HighlightCount = Code(Highlight::MonstersAndItems) + 1;

class TutorialController : public TutorialProgress {
 public:
  explicit TutorialController(const Services& services, TutorialHooks hooks = {});

  // Names a widget that the highlight lies on; a highlight may lie on several.
  void PointAt(Highlight highlight, Node& target) { rings_[highlight].Add(target); }

  // The next line of the current lesson or talk; after its last line, its end.
  void NextTutorial();

  // If the tutorial has come to this lesson, begins it.
  void BeginIfAt(Lesson lesson);
  // If the tutorial is at this lesson, the player has now done it: begins and saves the next.
  void MoveOnFrom(Lesson lesson);

  // The next line of the guide to the dungeon screen.
  void Tutorial2();
  // Begins the guide, or takes it up again at the line that a kill cut off.
  void BeginGuide();

  // A talk waits for the end of the tutorial. One that was cut short is still due at the base.
  void TacticsTutorial01() { OpenTalk(DB::AutoSetting_Tutorial_01); }
  void TacticsTutorial02() { OpenTalk(DB::AutoSetting_Tutorial_02); }

  void Tutorial_SKIP();
  // Keeps the speech out of sight while the screen shows what must be seen whole, a banner.
  void StepAside(bool aside) { O_Tutorial_Panel.StepAside(aside); }
  // However the tutorial ends, this is its end: its mission waits to pay its reward, once.
  void Graduate();

 private:
  void NextLessonLine();
  void ActOnLine(int line);
  void ActOnWelcomeLine(int line);
  void EndLesson();
  void OpenTalk(const TextTable& talk);
  void NextTalkLine();
  void SayInTalk(std::string_view line);
  void Light(SpeechPanel& panel, std::optional<Highlight> highlight);

  Engine& engine_;
  UserData& userData_;
  TutorialHooks hooks_;
  Slots<Rings, HighlightCount> rings_;
  SpeechPanel O_Tutorial_Panel, O_Tutorial2Panel;
  Node& prologue_;  // hides the base until the goddess has told her story
  Image* vision_;
  Button& O_SkipButton;
  int TutorialFlag = 0;             // the lesson's next line
  int AutoSettingTutorialFlag = 0;  // the talk's next line
};

}  // namespace happo
