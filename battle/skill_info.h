// The description of the skill that was just picked, and whose it is. It lies over the log.
#pragma once

#include "battle/rules/battle_state.h"
#include "platform/widgets.h"

namespace happo {

// "SP3", "SP ∞" or, for a passive, "自動".
std::string UsesText(const BattleState& state, BMNumber battler, int slot);

class SkillInfo {
 public:
  explicit SkillInfo(Node& parent);

  void SkillInfoActivate(const BattleState& state, BMNumber battler, int slot);
  void Hide() { O_SkillInfo.Hide(); }

 private:
  Node& O_SkillInfo;
  Image* user_;
  Image* icon_;
  Image* element_;
  Label* T_SkillNameText;
  Label* T_SkillPointText;
  ScrollList* scroll_;
  Label* T_SkillInfoText;
};

}  // namespace happo
