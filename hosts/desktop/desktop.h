// The game in a window: SDL's events in, painted frames out.
#pragma once

#include <future>
#include <memory>

#include "frame/house_advertising.h"
#include "hosts/desktop/mixer.h"
#include "hosts/desktop/text_entry.h"
#include "hosts/desktop/window.h"
#include "hosts/native/http_backend.h"
#include "hosts/native/local_clock.h"
#include "hosts/native/save_file.h"
#include "hosts/paint/picture.h"
#include "scenes/game.h"

namespace happo {

class Desktop : System {
 public:
  Desktop(const Path& save, std::string arena_url, GameOptions options);

  // Plays until the window is closed.
  void Run();

 private:
  void OpenWebPage(std::string_view url) override;
  void Log(std::string_view line) override;

  void Frame(double seconds);
  void SleepWhileHidden();
  void Handle(const SDL_Event& event);
  std::optional<InputEvent> ToInput(const SDL_Event& event);

  // SDL's picture and font libraries, the font, the sprites' index and the title's pages are
  // opened and read while SDL opens the window.
  std::future<std::unique_ptr<Picture>> coming_picture_;
  Window window_;
  SaveFile save_;
  LocalClock clock_;
  std::unique_ptr<Picture> picture_;
  Mixer mixer_;
  TextEntry text_entry_;
  HttpBackend backend_;
  HouseAdvertising advertising_;
  Game game_;
  bool exposed_ = true, quitting_ = false;
};

}  // namespace happo
