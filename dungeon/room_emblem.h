// A room's picture, in whatever height its column has to spare. With too little it is left out.
#pragma once

#include "catalogue/sprites.h"
#include "platform/widgets.h"

namespace happo {

class RoomEmblem : public Styled<RoomEmblem, Node> {
 public:
  RoomEmblem(Stage& stage, std::string name, RoomKind room)
      : Styled(stage, std::move(name)), picture_(Image("", sprites::RoomIcon(room))) {
    Grow();
    picture_.Float().Size(Largest);
  }

  void LaidOut(float /*extent*/) override {
    const float side = std::min(frame().height, Largest);
    picture_.Scale(side / Largest).Opacity(side >= Smallest ? 1 : 0);
  }

 private:
  static constexpr float Smallest = 96, Largest = 300;

  happo::Image& picture_;
};

}  // namespace happo
