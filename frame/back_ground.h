// The picture behind a scene's screens, drifting slowly round a square.
#pragma once

#include "platform/image.h"

namespace happo {

class BackGround {
 public:
  BackGround(Node& parent, std::string_view sprite);

  void SetSprite(std::string_view sprite) { picture_.SetSprite(sprite); }
  Vec2 position() const { return position_; }  // in world units

 private:
  enum class Heading { Right, Up, Left, Down };

  void Move();

  Image& picture_;
  Vec2 position_;
  Heading swich = Heading::Right;
  Routines drift_;
};

}  // namespace happo
