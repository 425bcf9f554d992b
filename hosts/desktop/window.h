// The game's window: upright, resizable, and painted at the display's own density.
#pragma once

#include <span>

#include "hosts/paint/surface.h"
#include "platform/canvas.h"

namespace happo {

class Window {
 public:
  // Throws std::runtime_error if there is no display. The window appears when first presented.
  Window();
  ~Window();

  Viewport viewport() const;
  // A minimised window, which nobody can see.
  bool hidden() const;
  void Present(Bitmap& picture, std::span<const PixelRect> parts);

  // SDL measures in points, of which a dense display has fewer than pixels.
  Vec2 ToCanvas(int x, int y) const;
  SDL_Rect ToPoints(Rect rect) const;

 private:
  void SetIcon();

  Viewport ViewportInPoints() const;

  Owned<SDL_Window, SDL_DestroyWindow> window_;
  bool presented_ = false;
};

}  // namespace happo
