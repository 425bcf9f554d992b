/*
 * Builds the title and turns a tap on the start button into a scene to load. GameStart first
 * insists on the agreement, then goes by FirstDungeonFlag: an arena run resumes at once, a dungeon
 * run raises a question, and no run leads to the base. Ask switches that question between
 * continuing and abandoning, and flag records which of them Yes and No are answering. Each way out
 * prepares userData_ before LoadScene.
 */
#include "frame/awake_controller.h"

#include "frame/furniture.h"
#include "frame/novel.h"
#include "frame/panel.h"
#include "frame/title_emblem.h"
#include "platform/engine.h"
#include "platform/settings.h"
#include "savedata/tutorial_progress.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr TextStyle Logo = theme::Display.Sized(148).Outlined(8, theme::Night);

constexpr std::string_view ContinueQuestion =
    "ダンジョン進行途中のデータが存在します\n続きから始めますか？";
constexpr std::string_view AbandonQuestion = "進行中のダンジョンをあきらめて拠点へ移動しますか？";
constexpr std::string_view RunDropped =
    "進行途中のデータが壊れていたため、\nその続きは再開できません\nほかのデータは残っています";

}  // namespace

AwakeController::AwakeController(Node& parent, const Services& services)
    : engine_(services.engine),
      userData_(services.userData),
      back_ground_(parent, "Backdrop/title"),
      options_(services),
      message_(services),
      typing_(parent.scheduler()) {
  auto& screen = AddScreen(parent, "Title");
  AddHeader(screen);
  screen.Add<TitleEmblem>("Emblem").Grow();
  // Made here and not in the initialiser list, because it needs the screen and takes its place
  // between the emblem and the start button.
  terms_.emplace(screen, userData_);
  StartButton = &screen.Button("GameStart", "はじめる", theme::Primary, [this] { GameStart(); });
  StartButton->Height(theme::MainHeight);
  // Agreeing is the way on until it is done; then starting is.
  terms_->OnSwitch(
      [this](bool agreed) { StartButton->SetStyle(agreed ? theme::Primary : theme::Secondary); });
  AddQuestion(screen);
  screen.Label("Credit", theme::Caption.Centred(), "絵：game-icons.net (CC BY 3.0)");

  // A dropped run cannot be resumed, so a tutorial that was under way is set back just as when the
  // player abandons a run.
  if (userData_.run_was_dropped()) {
    RestartUnfinishedTutorial();
    message_.ShowText(RunDropped);
  }
}

void AwakeController::AddHeader(Node& screen) {
  auto& header = screen.Column().Pad({.top = 2 * theme::Margin});
  header.Label("Name", Logo, "八方迷宮").OneLine();
  header.Label("Motto", theme::Body.Centred(), "集めて、配合して、底なしの迷宮へ");
  header.Label("Version", theme::Caption, Cat("Ver  ", settings::Version))
      .Float()
      .Anchor(Align::Start, Align::Start);
  header.Button("Options", "", theme::Quiet, [this] { options_.Opne(); })
      .SetIcon("Icon/gear", 60)
      .Float()
      .Anchor(Align::End, Align::Start);
}

void AwakeController::AddQuestion(Node& screen) {
  question_ = &screen.Column("Continue", theme::Gap).Box(theme::Pane).Pad(theme::Margin).Hide();
  // The fixed height keeps the answers below from moving while the text is typed out.
  T_ContinueText = &question_->Label("Text", theme::Body.Sized(32).Centred()).Height(160);
  auto& answers = question_->Row("", theme::Gap).Height(theme::MainHeight);
  answers.Button("No", "いいえ", theme::Secondary, [this] { No(); }).Grow();
  yes_ = &answers.Button("Yes", "はい", theme::Primary, [this] { Yes(); }).Grow();
}

void AwakeController::GameStart() {
  if (!userData_.Agreement) return terms_->Insist();
  switch (userData_.FirstDungeonFlag) {
    case RunKind::Arena:
      userData_.Dungeon_Type = DungeonKind::Arena;
      userData_.UseContentsSet_SAVE();
      userData_.ArenaSet();
      return engine_.LoadScene("Dungeon");
    case RunKind::Dungeon:
      // The terms and the start button make way for the question, so GameStart cannot be tapped
      // again while it is open.
      terms_->node().Hide();
      StartButton->Hide();
      EaseIn(*question_);
      return Ask(Asking::Continue);
    case RunKind::None:
      return GoToBase();
  }
}

void AwakeController::Ask(Asking question) {
  flag = question;
  const bool abandons = question == Asking::Abandon;
  yes_->SetStyle(abandons ? theme::Danger : theme::Primary);
  // Restart, not Start: a quick No can come while the former question is still being typed into
  // the same label.
  typing_.Restart(
      Novel(std::string(abandons ? AbandonQuestion : ContinueQuestion), *T_ContinueText));
}

void AwakeController::Yes() {
  if (flag == Asking::Continue) {
    userData_.DungeonSet();
    engine_.LoadScene("Dungeon");
  } else {
    userData_.AbandonRun();
    // Comes after the run is given up, since a lesson in the middle of the tutorial may depend on
    // that run.
    RestartUnfinishedTutorial();
    GoToBase();
  }
}

// No never leaves the title. From Continue it leads to Abandon, and from Abandon back to Continue;
// only Yes loads a scene.
void AwakeController::No() { Ask(flag == Asking::Continue ? Asking::Abandon : Asking::Continue); }

void AwakeController::RestartUnfinishedTutorial() {
  TutorialProgress progress(engine_.store());
  // Players outside the tutorial keep their progress untouched, and nothing is written.
  if (!progress.InTutorial()) return;
  progress.TutorialStep = Lesson::Welcome;
  progress.Tutorial_SAVE();
}

void AwakeController::GoToBase() {
  userData_.StartMenuSet();
  engine_.LoadScene("Start");
}

}  // namespace happo
