// The base between runs: its screens, and the ways from one to another.
#pragma once

#include "base/departure.h"
#include "base/home.h"
#include "base/mission_screen.h"
#include "base/monster_book.h"
#include "base/records_screen.h"
#include "base/shop.h"
#include "base/summon_screen.h"
#include "base/survey_screen.h"
#include "frame/tutorial_controller.h"
#include "monsters/book_monster_info.h"

namespace happo {

struct StartHooks {
  std::function<void()> open_arena;
};

class StartController {
 public:
  StartController(Node& parent, const Services& services, StartHooks hooks);

  void OpneHome() { home_.Opne(); }

  // These three lend out members by reference, so whoever keeps one must not outlive this
  // controller.
  BaseFrame& frame() { return frame_; }
  TutorialProgress& tutorial() { return tutorialController; }
  BookMonsterInfo& monster_info() { return monster_info_; }

 private:
  TutorialHooks BindTutorial();
  HomeHooks BindHome(StartHooks hooks);
  std::function<void()> WayHome();
  void Start();
  void CheckMissions();
  void EndTutorial();

  // Members are built in this order and destroyed in reverse. The constructors of SummonScreen and
  // SurveyScreen already call AddScreen on the frame given to them, so frame_ has to stand above
  // them, and monster_info_ above summons_, which keeps a reference to one.
  BaseFrame frame_;
  TutorialController tutorialController;
  BookMonsterInfo monster_info_;
  GoddessTalk talk_;
  Home home_;
  Departure departure_;
  SummonScreen summons_;
  Shop shop_;
  MonsterBook book_;
  MissionScreen missions_;
  SurveyScreen surveys_;
  RecordsScreen records_;
  Button& skip_;
};

}  // namespace happo
