#include "savedata/tutorial_progress.h"

#include "catalogue/db.h"
#include "savedata/keys.h"
#include "savedata/progress_data.h"

namespace happo {

void TutorialProgress::Tutorial_LOAD() {
  Keys keys = Keys::Loading(store_);
  TutorialKeys(keys);

  // A lost step reads as the first, but the mission shows a graduate, who must not be paid again.
  ProgressData progress;
  progress.MissionKeys(keys);
  if (progress.UserMission[TutorialMission] != MissionState::Open) TutorialStep = Lesson::Finished;
}

bool TutorialProgress::GuideUnheard() const {
  return Tutorial_2Step < static_cast<int>(DB::Tutorial2_Line_1.size());
}

void TutorialProgress::RunIsOver() {
  if (TutorialStep < Lesson::FirstRoom || TutorialStep > Lesson::Boss) return;
  TutorialStep = Lesson::BackAtBase;
  Tutorial_SAVE();
}

void TutorialProgress::Tutorial_SAVE() {
  Keys keys = Keys::Saving(store_);
  TutorialKeys(keys);
}

// Damage counts as finished: an old hand must not be sent through the tutorial again.
void TutorialProgress::TutorialKeys(Keys& keys) {
  const int last_step = Code(Lesson::Finished);
  const int guide_lines = DB::Tutorial2_Line_1.size();
  keys.Number("TutorialStep", TutorialStep, {.max = last_step, .fallback = last_step});
  keys.Number("Tutorial_2Step", Tutorial_2Step, {.max = guide_lines, .fallback = guide_lines});
}

}  // namespace happo
