// What the page calls. page/game.js is the other side of this file. Places are in device pixels,
// and texts arrive through page::Receive.
#include "frame/house_advertising.h"
#include "hosts/common/screen_dump.h"
#include "hosts/web/browser.h"
#include "hosts/web/canvas_easel.h"
#include "platform/inspector.h"
#include "scenes/game.h"

#define HAPPO_EXPORT(name) __attribute__((export_name(#name))) name

namespace happo {

struct Phone {
  explicit Phone(GameOptions options)
      : game({storage, clock, typeface, sprites, audio, keyboard, backend, advertising, system},
             options) {}

  Engine& engine() { return game.engine(); }
  Vec2 At(float x, float y) const { return viewport.ToCanvas({x, y}); }

  Viewport viewport;
  SpriteIndex sprites{page::Receive()};
  BakedTypeface typeface{page::Receive()};
  BrowserStorage storage;
  BrowserClock clock;
  BrowserAudio audio;
  BrowserKeyboard keyboard{viewport};
  BrowserBackend backend;
  HouseAdvertising advertising;
  BrowserSystem system;
  CanvasEasel easel;
  Painter painter{easel, sprites, typeface};
  Game game;
};

// Receives the sprite index, then the font's advances. The phone lives as long as the page.
Phone* HAPPO_EXPORT(Start)(std::uint32_t seed) { return new Phone({.seed = seed}); }

void HAPPO_EXPORT(Resize)(Phone& phone, float width, float height, float unsafe_top,
                          float unsafe_right, float unsafe_bottom, float unsafe_left) {
  phone.viewport =
      Viewport::Fit({width, height}, {unsafe_top, unsafe_right, unsafe_bottom, unsafe_left});
  phone.engine().Resize(phone.viewport.canvas);
}

void HAPPO_EXPORT(Frame)(Phone& phone, double seconds) { phone.engine().Frame(seconds); }

void HAPPO_EXPORT(Paint)(Phone& phone, bool everything) {
  if (everything) phone.painter.Forget();
  if (phone.engine().Draw() || everything) {
    phone.painter.Paint(phone.engine().drawing(), phone.viewport);
  }
}

void HAPPO_EXPORT(Suspend)(Phone& phone) { phone.engine().Suspend(); }

void HAPPO_EXPORT(Press)(Phone& phone, float x, float y) {
  phone.engine().Post(PointerDown{phone.At(x, y)});
}

void HAPPO_EXPORT(Drag)(Phone& phone, float x, float y) {
  phone.engine().Post(PointerMove{phone.At(x, y)});
}

void HAPPO_EXPORT(Release)(Phone& phone, float x, float y) {
  phone.engine().Post(PointerUp{phone.At(x, y)});
}

void HAPPO_EXPORT(CancelTouch)(Phone& phone) { phone.engine().Post(PointerCancel{}); }

void HAPPO_EXPORT(Scroll)(Phone& phone, float x, float y, float pixels) {
  phone.engine().Post(Wheel{phone.At(x, y), pixels / phone.viewport.scale});
}

// Receives the field's whole text.
void HAPPO_EXPORT(EditText)(Phone& phone) { phone.engine().Post(TextEdited{page::Receive()}); }

void HAPPO_EXPORT(FinishText)(Phone& phone) { phone.engine().Post(TextFinished{}); }

// For scripts: reports the screen as the driver's `dump` does.
void HAPPO_EXPORT(Dump)(Phone& phone) {
  page::Report(JsonText(DumpScreen(phone.engine(), phone.sprites, phone.viewport.scale)));
}

// For scripts: receives a widget's path, and reports where a finger would touch it.
void HAPPO_EXPORT(Locate)(Phone& phone) {
  const Reach reach = ReachFor(phone.engine().stage(), page::Receive());
  const Vec2 pixel = phone.viewport.ToWindow(reach.point.value_or(Vec2{}));
  page::Report(
      JsonText(reach.point ? Json{{"x", pixel.x}, {"y", pixel.y}} : Json{{"error", reach.error}}));
}

}  // namespace happo
