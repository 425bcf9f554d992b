#include "base/start_controller.h"

#include "base/rules/missions.h"
#include "savedata/user_data.h"

namespace happo {

StartController::StartController(Node& parent, const Services& services, StartHooks hooks)
    : frame_(parent, services),
      tutorialController(services, BindTutorial()),
      monster_info_(services),
      talk_(services.userData, services.random),
      home_(frame_, tutorialController, talk_, BindHome(std::move(hooks))),
      departure_(frame_, tutorialController, monster_info_, WayHome()),
      summons_(frame_, monster_info_),
      shop_(frame_, talk_,
            {.on_back = WayHome(),
             .open_summons = [this] { summons_.OpneGacha([this] { shop_.OpneShopScreen(); }); }}),
      book_(frame_, monster_info_),
      missions_(frame_, [this] { EndTutorial(); }),
      surveys_(frame_),
      records_(frame_),
      // While the tutorial keeps most of the base closed, the way out of it is always at hand.
      skip_(frame_.top_bar().AddButton("Skip", "Icon/fast")) {
  skip_.SetText("スキップ").Width(216).OnTap([this] { tutorialController.Tutorial_SKIP(); });
  Start();
}

std::function<void()> StartController::WayHome() {
  return [this] { OpneHome(); };
}

TutorialHooks StartController::BindTutorial() {
  return {
      .OpneDungeonScreen = [this] { departure_.OpneDungeonScreen(); },
      .OpneDungeon = [this](DungeonKind kind) { departure_.OpneDungeon(kind); },
      .DungeonSet = [this] { departure_.DungeonSet(); },
      .MassagePopUp = [this](Message message) { frame_.MassagePopUp(message); },
      .MissionClearCheck = [this] { CheckMissions(); },
  };
}

HomeHooks StartController::BindHome(StartHooks hooks) {
  return {
      .dungeon = [this] { departure_.OpneDungeonScreen(); },
      .arena = std::move(hooks.open_arena),
      .summons = [this] { summons_.OpneGacha(WayHome()); },
      .shop = [this] { shop_.Enter(); },
      .book = [this] { book_.OpneMonstarList(WayHome()); },
      .missions = [this] { missions_.OpneMission(WayHome()); },
      .records = [this] { records_.OpneDataContents(WayHome()); },
      .surveys = [this] { surveys_.OpneSurveyList(WayHome()); },
  };
}

void StartController::Start() {
  tutorialController.RunIsOver();  // at the base, whatever the last run was
  OpneHome();
  CheckMissions();
  tutorialController.BeginIfAt(Lesson::Welcome);
  departure_.ResumeLesson();
  tutorialController.BeginIfAt(Lesson::BackAtBase);
  if (!tutorialController.InTutorial()) home_.Greet();

  // The first talk belongs in the dungeon, but one cut short there would lock the tactics for good.
  const TacticsStage tactics = frame_.userData().UnlockTacticsFlag;
  if (tactics == TacticsStage::FirstTalkDue) tutorialController.TacticsTutorial01();
  if (tactics == TacticsStage::SecondTalkDue) tutorialController.TacticsTutorial02();
}

void StartController::CheckMissions() {
  UserData& userData = frame_.userData();
  MissionClearCheck(userData, userData.GetFirstAwakeTime(), tutorialController.InTutorial());
  home_.Refresh();
  skip_.parent()->Show(tutorialController.InTutorial());  // the top bar's row of extras
}

// Whoever takes a reward has found their own way about.
void StartController::EndTutorial() {
  if (!tutorialController.InTutorial()) return;
  tutorialController.Graduate();
  CheckMissions();
}

}  // namespace happo
