// Under the player's monsters: the hint line, and either the skills to pick from or the action
// under way.
#pragma once

#include <optional>

#include "battle/rules/battle_state.h"
#include "platform/widgets.h"

namespace happo {

class CommandPanel {
 public:
  // `on_skill` gets a slot, or NoSlot for the normal attack.
  CommandPanel(Node& parent, const std::function<void(int)>& on_skill);

  // Each of these three replaces what the others showed.
  void ShowHint(std::string_view hint);
  void SkillIconSet(std::string_view hint, const BattleState& state, BMNumber monster,
                    std::optional<int> lit_slot);
  void ShowAction(std::string_view hint, const BattleState& state, BMNumber actor, bool stunned);

  Node& skills() const { return *O_SkillIcons; }

 private:
  struct SkillButton {
    int slot;
    Node* button;
    Image* icon;
    Label* uses;
  };

  void AddSkillButton(int slot, const std::function<void(int)>& on_skill);

  Label* T_Massage;
  Node* panel_;
  Node* O_SkillIcons;
  std::vector<SkillButton> skills_;
  Node* action_;
  Image* action_monster_;
  Image* action_skill_;
  Label* action_name_;
};

}  // namespace happo
