// The whole game without a window, on a virtual clock, with a finger and a keyboard to script.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/house_advertising.h"
#include "hosts/drive/monkey.h"
#include "hosts/drive/save_check.h"
#include "hosts/drive/stand_ins.h"
#include "hosts/paint/picture.h"
#include "scenes/game.h"

namespace happo {

class Journal;

// A command that cannot be carried out. Its text is the answer's "error".
struct CommandError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct DriverOptions {
  Path save;  // empty keeps the store in memory
  std::string arena_url;
  Vec2 window{Canvas::Width, Canvas::DesignHeight};
  GameOptions game;
  bool journal = false;  // see Journal
};

class Driver {
 public:
  enum class Direction { Left, Right };

  explicit Driver(const DriverOptions& options);

  Game& game() { return *game_; }
  Engine& engine() { return game_->engine(); }
  const SpriteIndex& sprites() const { return picture_.index(); }
  const Viewport& viewport() const { return viewport_; }
  VirtualClock& clock() { return clock_; }
  Monkey& monkey() { return monkey_; }
  bool is_typing() const { return keyboard_.is_open; }

  void Tap(std::string_view path);
  // The parts of a tap: scrolling to a widget and finding where to touch it, the touch, and the
  // frame in which the game learns of it.
  Vec2 Aim(std::string_view path);
  void Touch(Vec2 point);
  // Fails a frame that leaves a saved field changed and unsaved.
  void Frame();
  void Swipe(Direction direction);
  // Replaces the text of the field that was last tapped, and leaves it.
  void Type(std::string text);
  // Runs frames, letting pending network answers arrive.
  void Wait(double seconds);
  Bitmap& Paint();

  // Commits this one key, and leaves the rest of what is uncommitted as it is.
  void SetKey(const std::string& key, const StoredValue& value);
  // Boots as after a kill, without what was not committed.
  void Restart();
  // Ends as a player's quitting would.
  void Quit();

 private:
  GameOptions options_;
  Viewport viewport_;
  std::unique_ptr<Storage> storage_;
  VirtualClock clock_;
  Picture picture_;
  Silence audio_;
  ScriptedKeyboard keyboard_;
  ScriptedBackend backend_;
  HouseAdvertising advertising_;
  LoggingSystem system_;
  Monkey monkey_;
  std::unique_ptr<Game> game_;
  SaveCheck save_check_;
  Journal* journal_ = nullptr;  // within storage_, if there is one
  std::int64_t frames_ = 0;     // played, over every restart
};

}  // namespace happo
