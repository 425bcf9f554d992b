// The line above the steps of a departure: what is chosen so far, what to choose now, a way home.
#pragma once

#include "base/rules/run_choice.h"
#include "platform/widgets.h"

namespace happo {

class SetUpTrail {
 public:
  SetUpTrail(Node& column, std::function<void()> on_start_over, std::function<void()> on_home);

  void ShowStep(SetUpStep step, const RunData& run);

 private:
  Image *O_DungeonIcons, *O_OperatorIcons, *O_ItemIcon;
  Label* T_DungeonSetMassage;
};

}  // namespace happo
