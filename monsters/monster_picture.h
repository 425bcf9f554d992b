// The two ways a kind is shown at a glance: its picture, and the marks of its element and family.
#pragma once

#include "platform/widgets.h"

namespace happo {

// A square tile with the element's mark on its corner. Its size names the list icon or the
// picture, as each screen shows it; the host draws either from the bake that covers the size it
// takes on the window, so the icon on a large card is as sharp as the picture.
class MonsterPicture {
 public:
  enum class Size { Icon, Large };

  MonsterPicture(Node& parent, Size size);

  // Either size also takes EmptyMarker, for the empty tile.
  void Show(int kind);
  Node& node() const { return tile_; }

 private:
  Size size_;
  Image& tile_;
  Node& badge_;
  Image& element_;
};

// A mark with its name beside it.
class NamedMark {
 public:
  NamedMark(Node& row, std::string name);

  void Show(std::string_view sprite, std::string_view text);

 private:
  Image* mark_;
  Label* text_;
};

class KindMarks {
 public:
  explicit KindMarks(Node& parent);

  void Show(int kind);
  Node& node() const { return row_; }

 private:
  Node& row_;
  NamedMark O_Element, O_Family;
};

}  // namespace happo
