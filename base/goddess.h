// The goddess and her speech bubble. She answers a tap with a line.
#pragma once

#include "base/rules/goddess_talk.h"
#include "frame/services.h"
#include "platform/widgets.h"

namespace happo {

class Goddess {
 public:
  // She takes the height that the rest of the column leaves.
  Goddess(Node& column, const Services& services, GoddessTalk& talk);

  void GoddesTouch(int num);
  // While the tutorial speaks for her, she has no bubble.
  void ShowBubble(bool shown) { has_bubble_ = shown; }

  // The room around her, for small buttons in its corners.
  Node& surroundings() const { return surroundings_; }

 private:
  SE& se_;
  GoddessTalk& talk_;
  Node& surroundings_;
  Label& T_GoddesLine;
  Routines typing_;
  bool has_bubble_ = true;
};

}  // namespace happo
