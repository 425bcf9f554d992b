/*
 * Turns what Inspect finds on the stage into a JSON list, one object for each widget. Optional
 * keys are left out when they do not apply, so a reader must test for them.
 */
#include "hosts/common/screen_dump.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/inspector.h"

namespace happo {
namespace {

// Two decimals are kept: 12.3456 becomes 12.35.
double Tidy(float units) { return std::round(units * 100.0) / 100; }

// `place` must not be null. Describe calls this only after Find succeeds, and then Covering and
// Largest give a place too.
Json Pixels(const SpriteIndex::Place* place) { return {place->width, place->height}; }

Json Describe(const WidgetInfo& widget, const SpriteIndex& sprites, float scale) {
  const Rect rect = widget.rect;
  Json json{{"path", widget.path},
            {"rect", {Tidy(rect.x), Tidy(rect.y), Tidy(rect.width), Tidy(rect.height)}}};
  if (widget.text) {
    json["text"] = *widget.text;
    json["font"] = Tidy(widget.font);
  }
  if (!widget.lines.empty()) json["lines"] = widget.lines;
  if (!widget.sprite.empty()) json["sprite"] = widget.sprite;
  // A widget without a sprite, or with one that the index lacks, gets no sizes.
  if (sprites.Find(widget.sprite)) {
    const auto pixels = [scale](float units) {
      // 50.3 units at a scale of 2 ask for 101 pixels.
      return static_cast<int>(std::lround(units * scale));
    };
    json["drawn"] = {Tidy(widget.drawn.x), Tidy(widget.drawn.y)};
    json["pixels"] =
        Pixels(sprites.Covering(widget.sprite, pixels(widget.drawn.x), pixels(widget.drawn.y)));
    json["largest"] = Pixels(sprites.Largest(widget.sprite));
  }
  if (widget.tappable) json["tappable"] = true;
  if (widget.input) json["input"] = true;
  if (widget.panel) json["panel"] = true;
  if (!widget.faults.empty()) json["faults"] = widget.faults;
  return json;
}

}  // namespace

Json DumpScreen(Engine& engine, const SpriteIndex& sprites, float scale) {
  Json widgets = Json::array();
  for (const WidgetInfo& widget : Inspect(engine.stage())) {
    widgets.push_back(Describe(widget, sprites, scale));
  }
  return {{"scene", engine.scene_name()}, {"scale", Tidy(scale)}, {"widgets", std::move(widgets)}};
}

}  // namespace happo
