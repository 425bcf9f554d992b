#include "frame/tutorial_controller.h"

#include "frame/panel.h"
#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr Speaker Goddess{"女神", "Speaker/goddess"};
constexpr Speaker Soldier{"老兵", "Speaker/soldier"};
constexpr std::string_view GoddessPicture = "Figure/goddess";
constexpr std::string_view GatePicture = "Event/0";

// The lines of the welcome on which something happens.
constexpr int GateAppears = 5, GateGoes = 13, DungeonScreenOpens = 14, NormalIsChosen = 15;

constexpr int End = 99;

struct LessonCue {
  Lesson lesson;
  int first_line, last_line;
  Highlight highlight;
};

// Where cues overlap all are ringed, and the spotlight is on the last.
// clang-format off
constexpr LessonCue LessonCues[] = {
    {Lesson::ChooseOperator,  5, End, Highlight::SetButton},
    {Lesson::ChooseItem,      1, End, Highlight::SetButton},
    {Lesson::ChooseMonsters,  0, End, Highlight::MonsterList},
    {Lesson::ChooseMonsters,  2,   2, Highlight::PartyPlaces},
    {Lesson::ChooseMonsters,  4, End, Highlight::DepartButton},
    {Lesson::FirstRoom,       2,   3, Highlight::Map},
    {Lesson::FirstRoom,       4,   6, Highlight::CurrentRoom},
    {Lesson::FirstBattle,     2,   2, Highlight::Allies},
    {Lesson::FirstBattle,     3,   3, Highlight::Enemies},
    {Lesson::FirstBattle,     4,   4, Highlight::Skills},
    {Lesson::FirstBattle,     5,   5, Highlight::BattleButton},
    {Lesson::FirstBattle,     6,   6, Highlight::TurnOrder},
    {Lesson::FirstBattle,     9,   9, Highlight::AutoButton},
    {Lesson::Recruiting,      5,   7, Highlight::Recruits},
    {Lesson::Recruiting,      8,   8, Highlight::SkipRecruits},
    {Lesson::Recruiting,      9, End, Highlight::Recruits},
    {Lesson::OtherRooms,      7, End, Highlight::RightRoom},
    {Lesson::Chest,           0,   1, Highlight::ChestOffers},
    {Lesson::Chest,           2, End, Highlight::Stamina},
    {Lesson::Fusion,          0,   0, Highlight::CurrentRoom},
    {Lesson::Fusion,         12,  12, Highlight::CurrentRoom},
    {Lesson::Boss,            1,   2, Highlight::Enemies},
    {Lesson::BackAtBase,      2, End, Highlight::DungeonButton},
    {Lesson::BackAtBase,      4,   4, Highlight::RecordsTile},
    {Lesson::BackAtBase,      5,   6, Highlight::MissionsTile},
};
// clang-format on

struct GuideCue {
  int line;
  std::optional<Highlight> highlight;
};

constexpr GuideCue GuideCues[] = {
    {4, Highlight::Map},
    {8, Highlight::MiniMap},
    {11, Highlight::OperatorAndFloor},
    {13, Highlight::MonstersAndItems},
    {14, std::nullopt},
};

constexpr Lesson After(Lesson lesson) { return Lesson{Code(lesson) + 1}; }

// These end by asking for something, and the screen moves the tutorial on once it is done.
constexpr bool WaitsForThePlayer(Lesson lesson) {
  return lesson >= Lesson::ChooseOperator && lesson <= Lesson::FirstRoom;
}

constexpr bool IsInBattle(Lesson lesson) {
  return lesson == Lesson::FirstBattle || lesson == Lesson::Boss;
}

// The speech keeps clear of a chest's items, a run's score, a battle's sides and the base's menu.
constexpr Align PlaceOf(Lesson lesson) {
  if (lesson == Lesson::Chest || lesson == Lesson::AfterTheBoss) return Align::Start;
  return IsInBattle(lesson) || lesson == Lesson::BackAtBase ? Align::Centre : Align::End;
}

}  // namespace

TutorialController::TutorialController(const Services& services, TutorialHooks hooks)
    : TutorialProgress(services.store),
      engine_(services.engine),
      userData_(services.userData),
      hooks_(std::move(hooks)),
      O_Tutorial_Panel(services, "Tutorial", [this] { NextTutorial(); }),
      O_Tutorial2Panel(services, "Guide", [this] { Tutorial2(); }),
      prologue_(O_Tutorial_Panel.scenery().Stack("Prologue").Box(theme::Sky).Hide()),
      O_SkipButton(O_Tutorial_Panel.stage().Button("Skip", "", theme::Secondary,
                                                   [this] { Tutorial_SKIP(); })) {
  prologue_.Image("", "Backdrop/title").Cover();
  vision_ = &prologue_.Stack().Pad({.bottom = 280}).Image("Vision");
  // Over the options of the top bar and of a battle's round bar, which the speech holds closed: so
  // it covers no counter, and it is where the base has its own skip.
  O_SkipButton.SetIcon("Icon/fast", 56).Size(112, theme::TapSize).Anchor(Align::End, Align::Start);
}

void TutorialController::NextTutorial() {
  if (InTutorial()) NextLessonLine();
  if (!InTutorial()) NextTalkLine();
}

void TutorialController::BeginIfAt(Lesson lesson) {
  if (TutorialStep != lesson) return;
  TutorialFlag = 0;
  NextTutorial();
}

void TutorialController::MoveOnFrom(Lesson lesson) {
  if (TutorialStep != lesson) return;
  TutorialStep = After(lesson);
  BeginIfAt(TutorialStep);
  Tutorial_SAVE();
}

void TutorialController::NextLessonLine() {
  const TextTable& lines = DB::Tutorial_Line[Code(TutorialStep)];
  if (TutorialFlag >= lines.size()) return EndLesson();
  O_Tutorial_Panel.Open(Goddess, PlaceOf(TutorialStep));
  O_Tutorial_Panel.Type(lines[TutorialFlag]);
  ActOnLine(TutorialFlag++);
}

void TutorialController::ActOnLine(int line) {
  Light(O_Tutorial_Panel, std::nullopt);
  for (const LessonCue& cue : LessonCues) {
    if (cue.lesson != TutorialStep || line < cue.first_line || line > cue.last_line) continue;
    rings_[cue.highlight].Show(true);
    O_Tutorial_Panel.PointAt(&rings_[cue.highlight]);
  }
  if (TutorialStep == Lesson::Welcome) ActOnWelcomeLine(line);
}

void TutorialController::ActOnWelcomeLine(int line) {
  prologue_.Show(line < DungeonScreenOpens);
  if (line == 0 || line == GateGoes) EaseIn(vision_->SetSprite(GoddessPicture).Size(860).Hide());
  if (line == GateAppears) {
    vision_->SetSprite(GatePicture);
    EaseIn(vision_->Size(vision_->SharpSide(560)).Hide());
  }
  if (line == DungeonScreenOpens) hooks_.OpneDungeonScreen();
  if (line == NormalIsChosen) hooks_.OpneDungeon(DungeonKind::Normal);
}

void TutorialController::EndLesson() {
  const Lesson lesson = TutorialStep;
  TutorialFlag = 0;
  if (lesson == Lesson::Welcome) {
    hooks_.DungeonSet();  // and she speaks on, about the screen that this opens
  } else {
    O_Tutorial_Panel.Close();
  }

  // What the player is to tap next stays lit.
  if (lesson == Lesson::ChooseMonsters) Light(O_Tutorial_Panel, Highlight::MonsterList);
  if (lesson == Lesson::FirstRoom) Light(O_Tutorial_Panel, Highlight::CurrentRoom);
  if (WaitsForThePlayer(lesson)) return;
  Light(O_Tutorial_Panel, std::nullopt);

  if (lesson == Lesson::BackAtBase) {
    hooks_.MassagePopUp(Message::TutorialCleared);
    Graduate();
    hooks_.MissionClearCheck();
  } else {
    TutorialStep = After(lesson);
    Tutorial_SAVE();
  }
}

void TutorialController::Graduate() {
  if (!InTutorial()) return;
  TutorialStep = Lesson::Finished;
  Tutorial_SAVE();
  userData_.Achieve(TutorialMission);
  userData_.Mission_SAVE();
}

void TutorialController::Tutorial_SKIP() {
  userData_.AbandonRun();
  Graduate();
  userData_.StartMenuSet();  // a run resumed from the title has not loaded what the base shows
  engine_.LoadScene("Start");
}

void TutorialController::Tutorial2() {
  if (Tutorial_2Step >= DB::Tutorial2_Line_1.size()) {
    O_Tutorial2Panel.Close();
    Tutorial_SAVE();
    return;
  }
  O_Tutorial2Panel.Open(Goddess);
  // A cue holds until the next, so a guide that goes on after a kill points where it did.
  const GuideCue* holding = nullptr;
  for (const GuideCue& cue : GuideCues) {
    if (cue.line <= Tutorial_2Step) holding = &cue;
  }
  if (holding) Light(O_Tutorial2Panel, holding->highlight);
  O_Tutorial2Panel.Say(DB::Tutorial2_Line_1[Tutorial_2Step++]);
  Tutorial_SAVE();  // a line heard is not said again after a kill
}

void TutorialController::BeginGuide() {
  if (Tutorial_2Step > 0) --Tutorial_2Step;  // the line on screen, said again
  Tutorial2();
}

void TutorialController::OpenTalk(const TextTable& talk) {
  if (InTutorial()) return;
  AutoSettingTutorialFlag = 0;
  SayInTalk(talk[0]);
}

void TutorialController::NextTalkLine() {
  TacticsStage& stage = userData_.UnlockTacticsFlag;
  if (stage != TacticsStage::FirstTalkDue && stage != TacticsStage::SecondTalkDue) return;
  const bool first = stage == TacticsStage::FirstTalkDue;
  const TextTable& talk = first ? DB::AutoSetting_Tutorial_01 : DB::AutoSetting_Tutorial_02;
  if (AutoSettingTutorialFlag < talk.size()) return SayInTalk(talk[AutoSettingTutorialFlag++]);
  O_Tutorial_Panel.Close();
  stage = first ? TacticsStage::SecondTalkDue : TacticsStage::Open;
  userData_.UnlockTactincs_SAVE();
}

void TutorialController::SayInTalk(std::string_view line) {
  O_SkipButton.Hide();
  O_Tutorial_Panel.Open(Soldier);
  O_Tutorial_Panel.Type(line);
}

void TutorialController::Light(SpeechPanel& panel, std::optional<Highlight> highlight) {
  for (Rings& rings : rings_) rings.Show(false);
  Rings* lit = highlight ? &rings_[*highlight] : nullptr;
  if (lit) lit->Show(true);
  panel.PointAt(lit);
}

}  // namespace happo
