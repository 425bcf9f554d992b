/*
 * Joins the dungeon's screens together and decides where a run goes next. StartMenuController
 * reads the saved flags and leads the player back to the point where the run stood, be it a
 * defeat, an inheritance, a battle or the map. From there the taps go to the explorer, and its
 * results come back here as callbacks that start a battle, return to the map or climb a floor. The
 * user data is the state that all parts share, and the frame redraws through Redraw.
 */
#include "dungeon/menu_controller.h"

#include "battle/rules/dungeon_battle.h"
#include "dungeon/rules/enemies.h"
#include "dungeon/rules/party.h"
#include "dungeon/rules/travel.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// A player who has been deeper than this needs no guide to the screen.
constexpr int NoviceFloor = 3;

}  // namespace

// Members are built in the order of their declaration, and several use earlier ones at once:
// frame_ must exist before the screens are added, monsters_ before item_use_, and party_ before
// explorer_. The callbacks, however, name members that are built later, such as floor_info_ and
// item_use_, so none of them may run until the constructor is done.
MenuController::MenuController(Node& parent, const Services& services, TutorialController& tutorial,
                               MenuHooks hooks)
    : services_(services),
      userData_(services.userData),
      tutorial_(tutorial),
      hooks_(std::move(hooks)),
      frame_(parent, services,
             {.floor = [this] { floor_info_.OpneFloorInfo(); },
              .meat = [this] { item_use_.StaminaHealCheck(); }},
             [this] { Redraw(); }),
      monsters_(MonsterScreens(), services, MonsterHooks()),
      map_(frame_, tutorial, MapTaps()),
      floor_info_(services),
      item_use_(frame_, monsters_),
      items_(frame_, [this] { item_use_.StaminaHealCheck(); }),
      party_(
          frame_, [this](int slot) { monsters_.OpneInfo(slot); }, [this] { StartBattle(); }),
      explorer_(frame_, tutorial, monsters_, party_),
      recruits_(frame_, tutorial, monsters_, [this] { AfterRecruiting(); }),
      end_(frame_, monsters_, tutorial) {
  frame_.status().OfferHighlights(tutorial);
}

// Runs while the members are still being built, so it may touch nothing but frame_.
MonsterMenu::Screens MenuController::MonsterScreens() {
  return {.roster = frame_.AddScreen(DungeonScreen::Roster, "Roster"),
          .fusion = frame_.AddScreen(DungeonScreen::Fusion, "Fusion"),
          .parent_choice = frame_.AddScreen(DungeonScreen::ParentChoice, "Parents")};
}

// The monster screens need the item use, which itself needs the monster screens. Handing over
// callbacks breaks that circle, as item_use_ is not looked up until a hook is called.
MonsterMenuHooks MenuController::MonsterHooks() {
  return {.CallScreen = [this](DungeonScreen screen) { frame_.CallScreen(screen); },
          .SetBack = [this](DungeonScreen screen,
                            std::function<void()> on_back) { frame_.SetBack(screen, on_back); },
          .Checking_Screen = [this] { return frame_.Checking_Screen(); },
          .Checking_EnemyFlag = [this] { return frame_.Checking_EnemyFlag; },
          .MassagePopUp = [this](Message message) { frame_.MassagePopUp(message); },
          .HealingCheck = [this] { item_use_.HealingCheck(); },
          .LevelUpCheck = [this] { item_use_.LevelUpCheck(); },
          .IsBarred = [this](Item item) { return item_use_.IsBarred(item); },
          .ShakeFrame = [this] { frame_.Shake(); },
          .RosterChanged = [this] { frame_.DungeonUI(); }};
}

MapScreen::Taps MenuController::MapTaps() {
  return {.room =
              [this](int step) {
                // The explorer moves the party first; the slide follows just if it did, so a
                // refused step leaves the map still.
                if (explorer_.RoomButton(step)) map_.ShowStep(step);
              },
          .monsters = [this] { monsters_.OpneForm(); },
          .items = [this] { items_.OpneItem(); },
          .crystals = [this] { monsters_.OpneCrystal(); },
          .give_up = [this] { end_.AskToGiveUp(); }};
}

// The map is redrawn whatever screen is open, so it is up to date on return. The item list and the
// recruits are redrawn just while they are on screen.
void MenuController::Redraw() {
  map_.InstantMap();
  map_.AtentionUI();
  const DungeonScreen screen = frame_.Checking_Screen();
  if (screen == DungeonScreen::Items) items_.ShowItems();
  if (screen == DungeonScreen::BattleResult) recruits_.ShowRoom();
}

void MenuController::StartMenuController() {
  frame_.Show(true);
  // The arena has its own start, so the run's music, tutorial and advert check below are left out.
  if (userData_.Dungeon_Type == DungeonKind::Arena) return hooks_.StartArena();

  services_.bgm.CallBGM_Dungeon();
  // The order of these tests counts: a lost run or an open inheritance goes before a battle flag,
  // and an ordinary run is what remains when no flag is set.
  if (userData_.LoseFlag) {
    end_.LoseIvent(ClearType::Defeat);
  } else if (userData_.InheritanceFlag) {
    end_.ResumeInheritance();
  } else if (userData_.Dungeon_BattleFlag) {
    // The game was closed during a battle: the same battle is fought again, from its start.
    return SwitchBattele();
  } else {
    ResumeRun();
  }
  ResumeTutorial();
  frame_.AdCheck();
}

void MenuController::ResumeRun() {
  if (userData_.IsTimedRun()) frame_.timer().Start();
  if (userData_.Dungeon_Type == DungeonKind::Survival) {
    // The dead are removed and saved before the count, so the test below sees the living alone. A
    // party that can no longer be filled ends the run.
    BuryTheFallen(userData_);
    userData_.UM_SAVE();
    if (userData_.UM_Count < PartySize) return EndRun(ClearType::TooFewMonsters);
  }

  // Recruits on offer come first, ahead of the way up, so that a restart or a won battle does not
  // skip them. After that, a beaten boss leads up a floor, or to an ending on the goal floor.
  if (userData_.Dungeon_ResultFlag) {
    recruits_.OpneBattleResult();
  } else if (userData_.Dungeon_CanMoveFlag != MoveState::BossBeaten) {
    frame_.CallScreen(DungeonScreen::Map);
    // The map is opened first, so that a question left open in an event room is asked over it.
    explorer_.ResumeRoom();
  } else if (!IsGoalFloor(userData_)) {
    FloorUp();
  } else {
    const bool rush = userData_.Dungeon_Type == DungeonKind::Rush;
    EndRun(rush ? ClearType::RushCleared : ClearType::TimeAttackCleared);
  }
}

// Closes the run in the user data before showing the ending. A defeat found by StartMenuController
// goes to LoseIvent directly, without this step.
void MenuController::EndRun(ClearType ending) {
  DungeonClose(userData_);
  end_.LoseIvent(ending);
}

void MenuController::ResumeTutorial() {
  if (tutorial_.TutorialStep == Lesson::ChooseMonsters) {
    // The tutorial's run is set up and saved before the lesson moves on. A kill in between then
    // repeats the set-up instead of leaving a later lesson without its dungeon.
    userData_.TutorialDungeonInstant();
    userData_.UseContentsSet_SAVE();
    frame_.SaveRun();
    tutorial_.MoveOnFrom(Lesson::ChooseMonsters);
  } else if (frame_.Checking_Screen() == DungeonScreen::Map) {
    tutorial_.BeginIfAt(Lesson::FirstRoom);
  }
  tutorial_.BeginIfAt(Lesson::Recruiting);
  tutorial_.BeginIfAt(Lesson::AfterTheBoss);

  // These begin on a tap, which will not come again if the game was closed during the lesson.
  if (!userData_.Dungeon_ResultFlag) tutorial_.BeginIfAt(Lesson::OtherRooms);
  if (userData_.CurrentRoom() == RoomKind::Chest) tutorial_.BeginIfAt(Lesson::Chest);
  if (userData_.CurrentRoom() == RoomKind::Fusion) tutorial_.BeginIfAt(Lesson::Fusion);

  // The guide points at the map, so it waits until the map is what the player sees. One cut off
  // by a kill goes on from the line that was on screen.
  if (!tutorial_.InTutorial() && tutorial_.GuideUnheard() &&
      userData_.Dungeon1_FloorHighScore <= NoviceFloor &&
      frame_.Checking_Screen() == DungeonScreen::Map) {
    // The limit is inclusive: a best floor of 3 still gets the guide, and 4 does not.
    tutorial_.BeginGuide();
  }
}

// The enemies are drawn here and not in SwitchBattele, because a battle resumed after a restart
// goes straight there and must meet the same ones. The timer stands still during the fight;
// ResumeRun starts it again in a timed run.
void MenuController::StartBattle() {
  MusterEnemies(userData_, services_.db, services_.random);
  frame_.timer().Stop();
  BeginBattle(userData_, services_.random);
  SwitchBattele();
}

// Hides the whole dungeon frame before handing over; StartMenuController shows it again on return.
void MenuController::SwitchBattele() {
  frame_.Show(false);
  hooks_.StartBattleController();
}

void MenuController::AfterRecruiting() {
  // Read before the climb, which changes the floor and with it the current room.
  if (userData_.CurrentRoom() == RoomKind::Boss) {
    FloorUp();
  } else {
    frame_.CallScreen(DungeonScreen::Map);
  }
  tutorial_.BeginIfAt(Lesson::OtherRooms);
}

// Climbing comes first, as the map and the arrival panel both read the new floor. It is saved
// before anything is shown, so a restart goes on from the new floor.
void MenuController::FloorUp() {
  ClimbFloor(userData_, services_.db, services_.random);
  frame_.SaveRun();
  frame_.CallScreen(DungeonScreen::Map);
  // The party can arrive in a temple without taking a step, so the sound that the explorer plays
  // on entering one is played here.
  if (userData_.CurrentRoom() == RoomKind::Temple) services_.se.CallEffectSound(SE::HealSound);
  floor_info_.OpneOnArrival();
}

}  // namespace happo
