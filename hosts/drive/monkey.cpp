/*
 * Plays the game by weighted chance through the driver. Each step of Play waits until something
 * can be tapped, notes whether the last step got anywhere, and then acts: mostly a tap, at times a
 * swipe, a blind touch, a suspend or a pause. The count of futile steps sets the mood, which sets
 * the weights in Choose, and in the end stops the run. That count, the mood and the last touched
 * point carry over from one Play to the next.
 */
#include "hosts/drive/monkey.h"

#include "hosts/drive/commands.h"
#include "hosts/drive/monkey_tastes.h"
#include "platform/inspector.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int LongestWaitSeconds = 600;
constexpr int StepsUntilLost = 300;
constexpr int MostFutileSteps = 5000;
constexpr int StepsInAMood = 150;  // on average
constexpr int AppealOfWaiting = 40;

constexpr double Pauses[] = {0.1, 0.25, 0.5, 1, 2};
constexpr double DoubleTapGaps[] = {0, 0, 0.02, 0.08, 0.15, 0.3};  // 0 is within one frame
constexpr std::string_view Texts[] = {
    "", "さる", "a,b", "monkey@example.com", "<color=#ff0000>赤", "とてもとてもながいなまえ🐒"};

}  // namespace

Monkey::Tally Monkey::Play(int steps) {
  tally_.clear();
  for (int step = 0; step < steps; ++step) {
    const std::vector<std::string> choices = AwaitChoices();
    NoteHeadway();
    // No choices means that AwaitChoices gave up after 600 seconds of waiting on the virtual
    // clock. The count of futile steps is the other limit: from 300 the monkey is lost, and at
    // 5000 the run fails.
    if (choices.empty() || futile_steps_ >= MostFutileSteps) {
      throw CommandError(Cat("no way out of ", driver_.engine().scene_name(), " after ", step,
                             " steps; what can be tapped: ", JsonText(choices)));
    }
    if (Below(StepsInAMood) == 0) eager_ = !eager_;
    Act(choices);
    // Playing needs no drawing, so one step in eight draws just to put that code to use as well.
    if (Below(8) == 0) driver_.engine().Draw();
  }
  return tally_;
}

bool Monkey::is_lost() const { return futile_steps_ >= StepsUntilLost; }

void Monkey::NoteHeadway() {
  const UserData& user = driver_.game().userData();
  const Whereabouts now{driver_.engine().scene_name(), user.Dungeon_Floor, user.Dungeon_Position,
                        user.BattleCount, user.ArenaBattleStep};
  // exchange stores the new place and gives back the old one, so a single change in scene, floor,
  // position or battle count sets the count to 0.
  futile_steps_ = std::exchange(whereabouts_, now) == now ? futile_steps_ + 1 : 0;
}

// What can be tapped, once anything can. Meanwhile it drums on the screen.
std::vector<std::string> Monkey::AwaitChoices() {
  constexpr double Glance = 0.25;
  for (double waited = 0; waited < LongestWaitSeconds; waited += Glance) {
    if (auto paths = TappablePaths(driver_.engine().stage()); !paths.empty()) return paths;
    if (Below(2) == 0) {
      ++tally_["poke during an animation"];
      Poke();
    }
    driver_.Wait(Glance);
  }
  return {};
}

void Monkey::Act(std::span<const std::string> choices) {
  const int percent = Below(100);
  // One roll is split into bands: 80 in 100 tap, 2 swipe, 3 poke, 7 suspend and 8 wait. Choose may
  // return null, and a tap then becomes a wait.
  if (percent < 80) {
    const std::string* path = Choose(choices);
    path ? Tap(*path) : Wait();
  } else if (percent < 82) {
    ++tally_["swipe"];
    driver_.Swipe(Below(2) ? Driver::Direction::Left : Driver::Direction::Right);
  } else if (percent < 85) {
    ++tally_["poke"];
    Poke();
  } else if (percent < 92) {
    ++tally_["background"];
    driver_.engine().Suspend();
  } else {
    Wait();
  }
}

// The rows of a list share one chance between them, or the long lists would take every tap.
// Where little appeals, as while a battle plays, it mostly chooses nothing.
const std::string* Monkey::Choose(std::span<const std::string> choices) {
  // A map keeps the kinds in order of name, so the same seed on the same screens makes the same
  // choices. The pointers lead into `choices`, which must outlive the result.
  std::map<std::string, std::vector<const std::string*>> kinds;
  for (const std::string& path : choices) kinds[KindOfWidget(path)].push_back(&path);

  const Mood mood = is_lost() ? Mood::Lost : eager_ ? Mood::Eager : Mood::Curious;
  const std::string* chosen = nullptr;
  // Each kind replaces the earlier choice with a chance of its appeal over the total so far, which
  // leaves every kind its fair share. With appeals of 100 and 60 the total ends at 200: the second
  // wins 60 in 200, the first 100/140 times 140/200, or 100 in 200, and nothing 40 in 200.
  for (int total = AppealOfWaiting; const auto& [kind, paths] : kinds) {
    const int appeal = Appeal(kind, mood);
    // A kind with no appeal is passed over without a roll, so it can never be chosen.
    if (appeal > 0 && Below(total += appeal) < appeal) chosen = Pick(paths);
  }
  return chosen;
}

void Monkey::Tap(const std::string& path) {
  ++tally_[Cat("tap ", driver_.engine().scene_name(), '/', KindOfWidget(path))];
  finger_ = driver_.Aim(path);
  driver_.Touch(finger_);
  if (Below(6) == 0) {
    ++tally_["double tap"];
    // With a gap of 0 both touches reach the same frame, before the game has answered the first.
    // After a longer gap the finger does not aim again, so it may meet whatever has moved there.
    if (const double gap = Pick(DoubleTapGaps); gap > 0) driver_.Wait(gap);
    driver_.Touch(finger_);
  }
  driver_.Frame();
  if (driver_.is_typing()) driver_.Type(std::string(Pick(Texts)));
}

void Monkey::Wait() {
  ++tally_["wait"];
  driver_.Wait(Pick(Pauses));
}

// Touches without looking: the same spot again, or any.
void Monkey::Poke() {
  if (is_lost()) return;  // a blind touch might give the run up
  if (Below(2) == 0) {
    const Rect canvas = driver_.engine().stage().canvas().rect();
    finger_.x = canvas.x + static_cast<float>(Below(static_cast<int>(canvas.width)));
    finger_.y = canvas.y + static_cast<float>(Below(static_cast<int>(canvas.height)));
  }
  driver_.Touch(finger_);
  driver_.Frame();
}

}  // namespace happo
