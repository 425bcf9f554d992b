// A window over a dimmed screen, which nothing behind can be touched through.
#pragma once

#include "frame/services.h"
#include "platform/widgets.h"

namespace happo {

class PopUp {
 public:
  PopUp(const Services& services, std::string name);

  void Opne() { Appear(Animation::PopUp); }
  void OpningOpne() { Appear(Animation::ArenaOpning); }
  // Takes no more taps from this moment, and is hidden a tenth of a second later.
  void Close();
  bool IsOpen() const { return root_.shown() && !root_.touch().inert; }

  // A column, as tall as its contents up to the screen's height. Put long contents in a ScrollList.
  Node& window() const { return window_; }
  // The whole screen, for a swipe or a tap anywhere.
  Node& root() const { return root_; }

  Label& AddTitle(std::string_view text);
  // "とじる", in `row` or else at the foot of the window.
  Button& AddCloseButton() { return AddCloseButton(window_); }
  Button& AddCloseButton(Node& row);

 private:
  void Appear(Animation animation);
  Routine False(float wait);

  Node& root_;
  Node& scrim_;
  Node& window_;
  Routines animator_;
};

}  // namespace happo
