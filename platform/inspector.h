// The screen described for a program: what the driver's `dump`, `tap` and `monkey` work from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace happo {

class Stage;

struct WidgetInfo {
  std::string path;  // the names from the root down, joined by "/"; a repeat ends in "#2", "#3"…
  Rect rect;
  std::optional<std::string> text;  // without tags
  // The text as it is broken, when it takes more than one line; a line that a line feed ends keeps
  // it.
  std::vector<std::string> lines;
  float font = 0;
  std::string sprite;
  Vec2 drawn;  // the sprite's size as it is drawn, which a frame larger than the sprite's shape
               // leaves smaller
  bool tappable = false;  // a finger could reach it now, scrolling if need be
  bool input = false;
  bool panel = false;  // it draws a rounded box behind what it holds
  std::vector<std::string_view> faults;
};

// Every visible widget, back to front.
std::vector<WidgetInfo> Inspect(Stage& stage);

// The paths of the tappable widgets alone, which is much less work.
std::vector<std::string> TappablePaths(Stage& stage);

struct Reach {
  std::optional<Vec2> point;
  std::string error;  // why there is no point; names the cover, if there is one
};

// Scrolls to the widget at `path`, and finds where a finger would touch it.
Reach ReachFor(Stage& stage, std::string_view path);

}  // namespace happo
