/*
 * Plays the game from scripted input, frame by frame. Gestures and typing are posted to the engine
 * as events, and Frame then moves the virtual clock, runs the engine and compares the player's
 * state with the store. Restart builds a new Game over the storage, clock and other host parts
 * that the driver keeps. The constructor ends with a Restart, so a frame has already run before
 * the first command.
 */
#include "hosts/drive/driver.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "hosts/drive/journal.h"
#include "hosts/native/save_file.h"
#include "platform/inspector.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int FramesPerSecond = 60;
constexpr auto FrameLength = std::chrono::microseconds(1'000'000 / FramesPerSecond);

// How long the virtual clock stands still for an answer. After that it keeps pace with the real
// one.
constexpr auto Patience = std::chrono::seconds(5);

std::unique_ptr<Storage> StorageAt(const Path& save) {
  // The driver owns this storage and keeps it through Restart, so commits made in memory last as
  // long as the driver does.
  if (save.empty()) return std::make_unique<MemoryStorage>();
  return std::make_unique<SaveFile>(save);
}

}  // namespace

// The monkey's seed is the game's with every bit flipped, so the two do not start from the same
// number.
Driver::Driver(const DriverOptions& options)
    : options_(options.game),
      viewport_(Viewport::Fit(options.window)),
      storage_(StorageAt(options.save)),
      picture_(AssetFolder()),
      backend_(options.arena_url, options.save),
      monkey_(*this, ~options.game.seed) {
  if (options.journal) {
    auto journal = std::make_unique<Journal>(std::move(storage_), [this] {
      return Json{{"scene", engine().scene_name()},
                  {"played", static_cast<double>(frames_) / FramesPerSecond}};
    });
    // The plain pointer is taken before ownership moves into storage_. It stays good because
    // storage_ is not replaced after this.
    journal_ = journal.get();
    storage_ = std::move(journal);
  }
  Restart();
}

void Driver::Tap(std::string_view path) {
  Touch(Aim(path));
  Frame();
}

Vec2 Driver::Aim(std::string_view path) {
  const Reach reach = ReachFor(engine().stage(), path);
  if (!reach.point) throw CommandError(reach.error);
  return *reach.point;
}

void Driver::Touch(Vec2 point) {
  // Both in one frame, so that a moving widget cannot slip from under the finger.
  engine().Post(PointerDown{point});
  engine().Post(PointerUp{point});
}

void Driver::Swipe(Direction direction) {
  // The finger starts at the opposite side, passes the origin and lifts here, with a frame for
  // each event. For Left that is from a third of the width to minus a third.
  const Vec2 to{Canvas::Width / 3 * (direction == Direction::Left ? -1 : 1), 0};
  for (const InputEvent& event :
       std::initializer_list<InputEvent>{PointerDown{to * -1}, PointerMove{}, PointerUp{to}}) {
    engine().Post(event);
    Frame();
  }
}

void Driver::Type(std::string text) {
  engine().Post(TextEdited{std::move(text)});
  engine().Post(TextFinished{});
  Frame();
}

void Driver::Wait(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + Patience;
  struct Waiting {
    ScriptedBackend& backend;
    explicit Waiting(ScriptedBackend& b) : backend(b) { backend.waiting = true; }
    ~Waiting() { backend.waiting = false; }  // also when a frame fails
  } waiting(backend_);
  // Even a wait of 0 runs one frame. 0.08 seconds is 4.8 frames and rounds to 5.
  for (auto frames = std::max(1L, std::lround(seconds * FramesPerSecond)); frames > 0; --frames) {
    // The deadline moves on by one frame length each time, so Patience is granted once for the
    // whole wait and not anew for each frame.
    backend_.AwaitAnswers(deadline += FrameLength);
    Frame();
  }
}

Bitmap& Driver::Paint() {
  engine().Draw();
  picture_.Update(engine().drawing(), viewport_);
  return picture_.bitmap();
}

void Driver::SetKey(const std::string& key, const StoredValue& value) {
  // Storage goes first: if it refuses, the running game's store is left unchanged.
  if (!storage_->Commit({{key, value}})) throw CommandError("the save cannot be written");
  engine().store().Set(key, value);
}

void Driver::Restart() {
  // The old game goes before its answers are dropped, its keyboard closed and a new one built on
  // the same host parts.
  game_.reset();
  backend_.Abandon();
  keyboard_.Close();
  game_ = std::make_unique<Game>(Host{*storage_, clock_, picture_.typeface(), picture_.sprites(),
                                      audio_, keyboard_, backend_, advertising_, system_},
                                 options_);
  engine().Resize(viewport_.canvas);
  // The check starts from what was just loaded, so the first frame is compared with that and not
  // with the game before.
  save_check_.Reset(game_->userData());
  Frame();
}

void Driver::Quit() {
  engine().Suspend();
  backend_.Finish();
}

void Driver::Frame() {
  constexpr double Seconds = 1.0 / FramesPerSecond;
  clock_.Advance(Seconds);
  engine().Frame(Seconds);
  ++frames_;
  if (journal_) journal_->EndFrame(engine().store(), engine().scene_name());
  // Both checks run in every frame, even if the first finds something, since each remembers what
  // it saw for the next. By the time of the throw the frame has been played and told to the
  // journal.
  std::vector<std::string> unsaved = save_check_.Look(game_->userData(), engine().store());
  std::ranges::move(save_check_.LookAtScene(engine().scenes_loaded(), HeldOutsideTheState(*game_),
                                            engine().store()),
                    std::back_inserter(unsaved));
  if (unsaved.empty()) return;
  std::string keys;
  for (const std::string& key : unsaved) keys += Cat(keys.empty() ? "" : ", ", key);
  throw CommandError(Cat("a frame in \"", engine().scene_name(), "\" changed ", keys,
                         " without saving it, so a kill would take that back"));
}

}  // namespace happo
