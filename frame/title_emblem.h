// The title's picture: the goddess, and a monster circling her for each of the eight directions.
#pragma once

#include <vector>

#include "platform/widgets.h"

namespace happo {

// It has no size of its own, and fits itself into whatever it is given.
class TitleEmblem : public Styled<TitleEmblem, Node> {
 public:
  TitleEmblem(Stage& stage, std::string name);

  void LaidOut(float extent) override;

 private:
  Routine Circle();
  void Arrange(float seconds);

  Node& picture_;
  happo::Image* goddess_;
  std::vector<happo::Image*> monsters_;
};

}  // namespace happo
