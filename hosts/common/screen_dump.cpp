#include "hosts/common/screen_dump.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/inspector.h"

namespace happo {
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
  if (!widget.lines.empty()) json["lines"] = widget.lines;
  if (!widget.sprite.empty()) json["sprite"] = widget.sprite;
  if (widget.tappable) json["tappable"] = true;
  if (widget.input) json["input"] = true;
  if (widget.panel) json["panel"] = true;
  if (!widget.faults.empty()) json["faults"] = widget.faults;
  return json;
}

}  // namespace

Json DumpScreen(Engine& engine) {
  Json widgets = Json::array();
  for (const WidgetInfo& widget : Inspect(engine.stage())) {
    widgets.push_back(Describe(widget));
  }
  return {{"scene", engine.scene_name()}, {"widgets", std::move(widgets)}};
}

}  // namespace happo
