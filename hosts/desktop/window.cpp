/*
 * Opens the SDL window and copies finished pictures onto its surface. The constructor makes the
 * window hidden, and the first Present shows it. Sizes come in two measures: pixels for painting,
 * and points for the mouse and the input method. Each has its own viewport onto the canvas.
 */
#include "hosts/desktop/window.h"

#include <stdexcept>
#include <utility>

#include "hosts/native/files.h"
#include "hosts/paint/sdl_libraries.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int LeastHeight = 400;
constexpr float ShareOfDisplay = 0.9f;

int WidthFor(int height) { return height * Canvas::Width / Canvas::DesignHeight; }

Viewport FitIn(int width, int height) {
  return Viewport::Fit({static_cast<float>(width), static_cast<float>(height)});
}

SDL_Rect ToSdl(PixelRect rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }

void StartVideo() {
  // The hints come before SDL_Init because SDL reads some, such as the screen saver's, while video
  // starts.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions then arrive as SDL_TEXTEDITING_EXT, which TextEntry handles.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A failed start leaves the name empty, which the test below catches too.
  const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
  // Without a display SDL falls back on drivers that show nothing.
  const bool invisible = driver == "offscreen" || driver == "dummy";
  // An invisible driver is accepted if the environment names a driver itself.
  if (driver.empty() || (invisible && !SDL_getenv("SDL_VIDEODRIVER"))) {
    throw std::runtime_error(
        "there is no display to open a window on (./play --phone and happo-drive need none)");
  }
  // X takes finished pixels as they are, which spares loading a 3D driver.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL may turn text input on as video starts; here it belongs only to an open field.
  SDL_StopTextInput();
}

}  // namespace

Window::Window() {
  StartVideo();
  SDL_Rect display{};
  SDL_GetDisplayUsableBounds(0, &display);
  // If the display's size cannot be read, its height stays 0 and the window gets LeastHeight.
  const int height = std::clamp<int>(display.h * ShareOfDisplay, LeastHeight, Canvas::DesignHeight);
  window_.reset(SDL_CreateWindow(
      "八方迷宮", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(Cat("cannot open a window: ", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), WidthFor(LeastHeight), LeastHeight);
}

Window::~Window() {
  // The window must go before SDL_Quit, and the member's own destructor would run after it.
  window_.reset();
  SDL_Quit();
}

Viewport Window::viewport() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  return FitIn(width, height);
}

Viewport Window::ViewportInPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return FitIn(width, height);
}

bool Window::hidden() const {
  // Before the first Present the window is hidden on purpose. Counting that would send
  // Desktop::Run to sleep before a frame could show it.
  return presented_ &&
         SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

void Window::Present(Bitmap& picture, std::span<const PixelRect> parts) {
  const bool first = !std::exchange(presented_, true);
  if (first) SDL_ShowWindow(window_.get());
  // Asked for each time, since a resize makes the former surface invalid.
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) return;
  const Surface source = ViewOf(picture);
  std::vector<SDL_Rect> copied;
  for (const PixelRect part : parts) {
    const SDL_Rect from = ToSdl(part);
    // The blit writes the rectangle it really covered back into its target, so `copied` holds
    // parts clipped to the surface.
    SDL_BlitSurface(source.get(), &from, screen, &copied.emplace_back(from));
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), copied.size());
  if (first) SetIcon();
}

// The first frame does not wait for it.
void Window::SetIcon() {
  if (const Surface icon{Img().IMG_Load((AssetFolder() / "pictures/App-icon.png").c_str())}) {
    SDL_SetWindowIcon(window_.get(), icon.get());
  }
}

Vec2 Window::ToCanvas(int x, int y) const {
  // The half aims at the middle of the point, not its corner.
  return ViewportInPoints().ToCanvas({x + 0.5f, y + 0.5f});
}

SDL_Rect Window::ToPoints(Rect rect) const { return ToSdl(ToPixels(rect, ViewportInPoints())); }

}  // namespace happo
