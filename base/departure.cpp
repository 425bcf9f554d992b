/*
 * Leads the player through dungeon, operator, item and monsters, collecting the picks in choice_,
 * and then starts the run. The pickers report through callbacks that store a pick and call
 * DungeonSet to go on. Each change of step passes through ShowStep, which alone sets
 * DungeonSetStep and keeps title, trail and panel in line with it. DungeonStart either returns to
 * what is still unsettled or begins the run.
 */
#include "base/departure.h"

#include "frame/panel.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr Slots<std::string_view, SetUpStepCount> Titles{"ダンジョン", "オペレーター", "アイテム",
                                                         "モンスター"};

}  // namespace

// The header's member order matters: choice_ comes before the parts that are handed it, and
// O_DungeonScreen before panels_, in which the pickers are then built.
Departure::Departure(BaseFrame& frame, TutorialController& tutorial, BookMonsterInfo& monster_info,
                     std::function<void()> on_home)
    : frame_(frame),
      userData_(frame.userData()),
      choice_(userData_),
      tutorial_(tutorial),
      on_home_(std::move(on_home)),
      O_DungeonScreen(frame.AddScreen("Departure")),
      trail_(
          O_DungeonScreen, [this] { ShowStep(SetUpStep::Dungeon); }, on_home_),
      panels_{&AddPanel(O_DungeonScreen, "Dungeons"), &AddPanel(O_DungeonScreen, "Operators"),
              &AddPanel(O_DungeonScreen, "Items"), &AddPanel(O_DungeonScreen, "Monsters")},
      dungeons_(
          *panels_[SetUpStep::Dungeon], userData_, choice_,
          [this](DungeonKind kind) { OpneDungeon(kind); }, [this] { DungeonSet(); }),
      operators_(*panels_[SetUpStep::Operator], frame, OperatorPicker::Use::Dungeon,
                 [this](Operator who) { SetOperator(who); }),
      items_(*panels_[SetUpStep::Item], frame, ItemPicker::Use::Dungeon,
             [this](Item item) { SetItem(item); }),
      party_(*panels_[SetUpStep::Monsters], frame, choice_, monster_info,
             [this] { DungeonStart(); }),
      load_panel_(frame.services()) {
  tutorial.PointAt(Highlight::SetButton, operators_.set_button());
  tutorial.PointAt(Highlight::SetButton, items_.set_button());
  party_.OfferHighlights(tutorial);
}

void Departure::OpneDungeonScreen() {
  // The party is emptied at each opening, while the step, the operator and the item stay as they
  // were.
  choice_.UseMonsterID.fill(EmptyMarker);
  ShowStep(DungeonSetStep);
}

void Departure::OpneDungeon(DungeonKind kind) {
  // Tested first, so Extra during the tutorial gives the tutorial message even if its floor has
  // not been reached either. A refused kind leaves choice_ untouched.
  if (tutorial_.InTutorial() && kind != DungeonKind::Normal) {
    frame_.MassagePopUp(Message::ClosedDuringTutorial);
  } else if (kind == DungeonKind::Extra && !IsExtraOpen(userData_)) {
    frame_.MassagePopUpToString(Cat("NORMALで", FloorForExtra, "Fに到達すると挑戦できます"));
  } else {
    dungeons_.OpneDungeon(kind);
  }
}

void Departure::SetOperator(Operator who) {
  choice_.UseOperatorNumber = who;
  DungeonSet();
}

void Departure::SetItem(Item item) {
  choice_.UseItemNumber = item;
  DungeonSet();
}

void Departure::DungeonSet() {
  if (DungeonSetStep == SetUpStep::Dungeon) {
    choice_.UseMonsterID.fill(EmptyMarker);  // another dungeon may admit other monsters
    ShowStep(SetUpStep::Operator);
  } else if (DungeonSetStep == SetUpStep::Operator) {
    // Confirming an operator puts the item back to Meat, so an item picked earlier is lost after
    // going back past this step.
    choice_.UseItemNumber = Item::Meat;
    ShowStep(SetUpStep::Item);
    tutorial_.MoveOnFrom(Lesson::ChooseOperator);
  } else {
    ShowStep(SetUpStep::Monsters);
    tutorial_.MoveOnFrom(Lesson::ChooseItem);
  }
}

// Walks the normal path again up to the interrupted lesson. This counts from the dungeon step, so
// DungeonSetStep must still be there, and each lesson code from Welcome on must stand for one
// step. The lesson is copied first because DungeonSet calls MoveOnFrom, and the loop's bound must
// not shift under it.
void Departure::ResumeLesson() {
  const Lesson lesson = tutorial_.TutorialStep;
  if (lesson < Lesson::ChooseOperator || lesson > Lesson::ChooseMonsters) return;
  OpneDungeonScreen();
  OpneDungeon(DungeonKind::Normal);
  for (int step = Code(Lesson::Welcome); step < Code(lesson); ++step) DungeonSet();
  tutorial_.BeginIfAt(lesson);
}

// Steps back by one, for example from Item to Operator. The dungeon step has two levels: a
// description returns to the cards, and only the cards lead home.
void Departure::DungeonSetBack() {
  if (DungeonSetStep != SetUpStep::Dungeon) return ShowStep(SetUpStep{Code(DungeonSetStep) - 1});
  if (dungeons_.IsDescribing()) return ShowStep(SetUpStep::Dungeon);
  on_home_();
}

void Departure::ShowStep(SetUpStep step) {
  DungeonSetStep = step;
  // Called on each step although the screen is the same, because the title differs from step to
  // step.
  frame_.CallScreen(O_DungeonScreen, Titles[step], [this] { DungeonSetBack(); });
  trail_.ShowStep(step, choice_);
  for (Node* panel : panels_) panel->Hide();
  EaseIn(*panels_[step]);
  switch (step) {
    case SetUpStep::Dungeon:
      return dungeons_.ShowCards(tutorial_.InTutorial());
    case SetUpStep::Operator:
      return operators_.Opne(choice_.UseOperatorNumber);
    case SetUpStep::Item:
      return items_.Opne(choice_.UseItemNumber);
    case SetUpStep::Monsters:
      return party_.Opne();
  }
}

void Departure::DungeonStart() {
  const std::optional<SetUpStep> unsettled = FirstUnsettledStep(userData_, choice_);
  // The party is chosen on the very step that holds the start, so a message is enough here. Any
  // other unsettled step is opened instead.
  if (unsettled == SetUpStep::Monsters) return frame_.MassagePopUp(Message::PartyIncomplete);
  if (unsettled) return ShowStep(*unsettled);
  frame_.services().se.CallShakeSound();
  // Has to come before Load, which is passed nothing of the choice.
  BeginChosenRun(userData_, choice_);
  load_panel_.Load();
}

}  // namespace happo
