#include "hosts/desktop/desktop.h"

#include <iostream>
#include <utility>

namespace happo {
namespace {

using Ticks = std::chrono::steady_clock;
constexpr auto FrameLength = std::chrono::microseconds(1'000'000 / 60);
constexpr float UnitsPerNotch = 120;

// On a thread of its own, while SDL opens the window.
std::unique_ptr<Picture> MakePicture() {
  auto picture = std::make_unique<Picture>(AssetFolder());
  picture->ReadTitlePages();
  SDL_TLSCleanup();  // what SDL keeps for a thread that it did not start
  return picture;
}

}  // namespace

Desktop::Desktop(const Path& save, std::string arena_url, GameOptions options)
    : coming_picture_(std::async(std::launch::async, MakePicture)),
      save_(save),
      picture_(coming_picture_.get()),
      mixer_(AssetFolder() / "audio"),
      text_entry_(window_),
      backend_(std::move(arena_url), save),
      game_({save_, clock_, picture_->typeface(), picture_->sprites(), mixer_, text_entry_,
             backend_, advertising_, *this},
            options) {}

void Desktop::Run() {
  for (auto last = Ticks::now(); !quitting_;) {
    const auto now = Ticks::now();
    Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    // At most one frame in each frame's length, and none before the game has something to do or
    // input arrives; while an answer is awaited, the next frame may bring it.
    const auto rest =
        std::chrono::duration<double>(backend_.awaiting() ? 0 : game_.engine().Rest());
    const auto wake =
        now + std::max<Ticks::duration>(FrameLength, std::chrono::ceil<Ticks::duration>(rest));
    std::this_thread::sleep_until(now + FrameLength);
    SDL_Event event;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Ticks::now()).count();
    if (wait > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(wait))) Handle(event);
    while (!quitting_ && SDL_PollEvent(&event)) Handle(event);
    if (window_.hidden()) {
      SleepWhileHidden();
      last = Ticks::now();
    }
  }
  game_.engine().Suspend();
  backend_.Finish();
}

void Desktop::OpenWebPage(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) std::cerr << "Please open " << url << '\n';
}

void Desktop::Log(std::string_view line) { std::cerr << line << '\n'; }

void Desktop::Frame(double seconds) {
  Engine& engine = game_.engine();
  const Viewport viewport = window_.viewport();
  engine.Resize(viewport.canvas);
  engine.Frame(seconds);
  const bool changed = engine.Draw();
  if (!changed && !exposed_) return;
  std::vector<PixelRect> parts = picture_->Update(engine.drawing(), viewport);
  if (std::exchange(exposed_, false)) parts = {picture_->bitmap().rect()};
  window_.Present(picture_->bitmap(), parts);
  mixer_.Begin();  // from the second frame on: opening it takes a while
}

void Desktop::SleepWhileHidden() {
  game_.engine().Post(PointerCancel{});
  game_.engine().Suspend();
  mixer_.Pause();
  for (SDL_Event event; window_.hidden() && !quitting_ && SDL_WaitEvent(&event);) Handle(event);
  if (!quitting_) mixer_.Resume();
  exposed_ = true;
}

void Desktop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quitting_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    exposed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
  } else if (auto input = ToInput(event)) {
    game_.engine().Post(*std::move(input));
  }
}

// SDL reports the first finger on a touch screen as the left button.
std::optional<InputEvent> Desktop::ToInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Vec2 at = window_.ToCanvas(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) return PointerDown{at};
      return PointerUp{at};
    }
    case SDL_MOUSEMOTION:
      return PointerMove{window_.ToCanvas(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return Wheel{window_.ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                   -event.wheel.preciseY * UnitsPerNotch};
    default:
      return text_entry_.Translate(event);
  }
}

}  // namespace happo
