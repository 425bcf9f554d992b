// The commands that look at the screen.
#include <SDL_image.h>

#include <cmath>

#include "hosts/drive/commands.h"
#include "hosts/paint/surface.h"
#include "platform/inspector.h"
#include "platform/strings.h"

namespace happo::commands {
namespace {

double Tidy(float units) { return std::round(units * 100.0) / 100; }

Json Describe(const WidgetInfo& widget) {
  const Rect rect = widget.rect;
  Json json{{"path", widget.path},
            {"rect", {Tidy(rect.x), Tidy(rect.y), Tidy(rect.width), Tidy(rect.height)}}};
  if (widget.text) {
    json["text"] = *widget.text;
    json["font"] = Tidy(widget.font);
  }
  if (!widget.sprite.empty()) json["sprite"] = widget.sprite;
  if (widget.tappable) json["tappable"] = true;
  if (widget.input) json["input"] = true;
  if (!widget.faults.empty()) json["faults"] = widget.faults;
  return json;
}

}  // namespace

Json Dump(Driver& driver, std::string_view) {
  Json widgets = Json::array();
  for (const WidgetInfo& widget : Inspect(driver.engine().stage())) {
    widgets.push_back(Describe(widget));
  }
  return {{"scene", driver.engine().scene_name()}, {"widgets", std::move(widgets)}};
}

Json Shot(Driver& driver, std::string_view file) {
  if (IMG_SavePNG(ViewOf(driver.Paint()).get(), std::string(file).c_str()) != 0) {
    throw CommandError(Cat("cannot write ", file, ": ", IMG_GetError()));
  }
  return {};
}

}  // namespace happo::commands
