// Giving the three monsters their commands by hand: whose turn it is to be told, and what is still
// missing.
#pragma once

#include <optional>

#include "battle/rules/battle_state.h"
#include "catalogue/messages.h"

namespace happo {

class CommandInput {
 public:
  struct PickedSkill {
    BMNumber monster;
    int slot;
  };

  explicit CommandInput(BattleState& state) : state_(state) {}

  // A new round: the fallen need no command, and the first of the living is asked for one.
  void Open();
  // A tap on a battler: the monster to command, or the target of the skill just chosen.
  void MonsterChoice(BMNumber battler);
  // A skill slot of the monster being commanded, or NoSlot for the normal attack.
  void UseSkill(int slot);

  std::optional<BMNumber> commanded() const { return ActionMonster_ID; }
  bool HasCommand(BMNumber monster) const { return MonsterAction_Flag[monster]; }
  bool IsComplete() const { return HasCommand(0) && HasCommand(1) && HasCommand(2); }
  bool WantsTarget() const { return aim_.has_value(); }
  bool CanTarget(BMNumber battler) const;
  // The skill whose description is to be shown. One that needs no target is set by the tap that
  // picks it, so its description stays until the next tap.
  std::optional<PickedSkill> explained() const { return explained_; }
  Message hint() const { return hint_; }

 private:
  void Command(BMNumber monster);
  void AskForTarget(SkillType aim, Message hint);
  void MonsterActionDone();

  BattleState& state_;
  std::optional<BMNumber> ActionMonster_ID;
  std::array<bool, SideSize> MonsterAction_Flag{};
  std::optional<SkillType> aim_;
  std::optional<PickedSkill> explained_;
  Message hint_ = Message::ChooseActor;
};

}  // namespace happo
