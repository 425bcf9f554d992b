/*
 * Plays an event room out in one pop-up that serves first as the question and then as the result.
 * CallIvent either hands over to the tactician's lesson or draws an encounter, and Ask shows it;
 * the two buttons lead to YESIvent or NOIvent, which refill the same pop-up through Tell. The
 * state that outlives a restart is IventNumber in the user data: any value but EmptyMarker means a
 * question is still open.
 */
#include "dungeon/dungeon_ivent.h"

#include "frame/novel.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr BoxStyle Bubble = Flat(theme::Ink, 32);

}  // namespace

DungeonIvent::DungeonIvent(DungeonFrame& frame, TutorialController& tutorial)
    : frame_(frame),
      tutorial_(tutorial),
      pop_up_(frame.services(), "Event"),
      typing_(pop_up_.root().scheduler()) {
  Node& window = pop_up_.window();
  T_Info2 = &window.Label("Words", theme::Body.In(theme::Night).Centred());
  T_Info2->Box(Bubble).Pad(theme::Margin);
  picture_ = &window.Image("Picture").Size(380);
  T_Info1 = &window.Label("Narration", theme::Body.Sized(32).Centred()).AtLeast(0, 180);

  answers_ = &window.Row("", theme::Gap);
  answers_->Button("No", "いいえ", theme::Secondary, [this] { NOIvent(); }).Grow();
  answers_->Button("Yes", "はい", theme::Primary, [this] { YESIvent(); }).Grow();
  close_ = &pop_up_.AddCloseButton();
}

void DungeonIvent::CallIvent() {
  UserData& userData = frame_.services().userData;
  if (MeetsTactician(userData)) {
    // The stage is moved on and saved before the lesson starts. No encounter is drawn on this
    // path, so IventNumber stays as it was.
    userData.UnlockTacticsFlag = TacticsStage::FirstTalkDue;
    userData.UnlockTactincs_SAVE();
    tutorial_.TacticsTutorial01();
    return;
  }
  // Saved as it is drawn, so that a kill before the answer asks the same again.
  userData.IventNumber = DrawEncounter(frame_.services().random);
  userData.Dungeon_SAVE();
  Ask(userData.IventNumber);
}

void DungeonIvent::ResumeIvent() {
  const UserData& userData = frame_.services().userData;
  if (userData.IventNumber != EmptyMarker) Ask(userData.IventNumber);
}

// Tell reads encounter_, so the pointer is set first. It stays set after the answer, because the
// result text and the choice of what to show come from the same encounter.
void DungeonIvent::Ask(int number) {
  encounter_ = &EncounterOf(number);
  picture_->SetSprite(encounter_->picture);
  Tell(encounter_->narration, true);
  typing_.Start(Novel(std::string(encounter_->words), *T_Info2));
  pop_up_.Opne();
}

// The number is cleared before the encounter takes effect, and the run is saved after both. One
// save then holds the closed question together with its outcome, so a restart does not offer the
// same encounter again.
void DungeonIvent::YESIvent() {
  const Services& services = frame_.services();
  Answered();
  Tell(encounter_->accept(services.userData, services.db, services.random), false);
  frame_.SaveRun();
}

// Declining changes nothing but the cleared number, so the dungeon part of the save is enough
// here.
void DungeonIvent::NOIvent() {
  Answered();
  frame_.services().userData.Dungeon_SAVE();
  Tell(encounter_->declined, false);
}

void DungeonIvent::Answered() { frame_.services().userData.IventNumber = EmptyMarker; }

// While asking, the answers are shown and the close button is hidden, so that the question is left
// through an answer. For the result this is reversed, and a monster's picture goes too, while any
// other picture stays.
void DungeonIvent::Tell(std::string_view text, bool asks) {
  T_Info2->Show(asks && !encounter_->words.empty());
  picture_->Show(asks || !encounter_->is_monster());
  answers_->Show(asks);
  close_->Show(!asks);
  frame_.services().se.CallResultMessageSound();
  typing_.Restart(Novel(std::string(text), *T_Info1));
}

}  // namespace happo
