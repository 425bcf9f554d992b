/*
 * Leads the player through a round's commands and writes them into the battle state. Open picks
 * the first living monster; UseSkill sets its skill and either finishes or waits for MonsterChoice
 * to name a target; MonsterActionDone then moves on. A target is awaited only while a monster is
 * being commanded.
 */
#include "battle/rules/command_input.h"

#include "battle/rules/rounds.h"
#include "catalogue/db.h"

namespace happo {

void CommandInput::Open() {
  ActionMonster_ID.reset();
  aim_.reset();
  explained_.reset();
  hint_ = Message::ChooseActor;
  for (BMNumber monster : PlayerSide) {
    // The fallen count as done, so IsComplete does not wait for them. With 0 down, 1 is asked
    // first.
    MonsterAction_Flag[monster] = state_.IsDown(monster);
    if (!ActionMonster_ID) Command(monster);
  }
}

void CommandInput::MonsterChoice(BMNumber battler) {
  // Checked first: while a target is awaited, a tap on an own monster never switches the command
  // to it.
  if (CanTarget(battler)) {
    state_.Target_ID[*ActionMonster_ID] = battler;
    MonsterActionDone();
  } else if (!WantsTarget() && IsPlayer(battler)) {
    Command(battler);
  }
}

void CommandInput::UseSkill(int slot) {
  if (!ActionMonster_ID) return;
  const BMNumber monster = *ActionMonster_ID;
  if (slot != NoSlot && state_.BM_Skill_Point[slot][monster] == 0) return;
  const SkillType type = DB::SkillType[SkillInSlot(state_, monster, slot)];
  // A passive leaves an earlier pick and its aim in force.
  if (type != SkillType::Passive) SetCommand(state_, monster, slot);
  switch (type) {
    case SkillType::Enemy:
      AskForTarget(type, Message::ChooseEnemy);
      break;
    case SkillType::Ally:
      AskForTarget(type, Message::ChooseAlly);
      break;
    case SkillType::OtherAlly:
      AskForTarget(type, Message::ChooseOtherAlly);
      break;
    case SkillType::NoTarget:
    case SkillType::Party:
      MonsterActionDone();
      break;
    case SkillType::Passive:
      hint_ = Message::PassiveSkill;
      break;
  }
  // Set last, because MonsterActionDone clears it, and from the local copy, because the command
  // may have passed to another monster.
  explained_ = {monster, slot};
}

bool CommandInput::CanTarget(BMNumber battler) const {
  if (!aim_ || state_.IsDown(battler)) return false;
  if (aim_ == SkillType::Enemy) return !IsPlayer(battler);
  return IsPlayer(battler) && (aim_ == SkillType::Ally || battler != ActionMonster_ID);
}

void CommandInput::Command(BMNumber monster) {
  if (state_.IsDown(monster)) return;
  ActionMonster_ID = monster;
  // Choosing a monster again reopens its command, so the round is incomplete until that is given
  // anew.
  MonsterAction_Flag[monster] = false;
  explained_.reset();
  hint_ = Message::ChooseAction;
}

void CommandInput::AskForTarget(SkillType aim, Message hint) {
  aim_ = aim;
  hint_ = hint;
}

void CommandInput::MonsterActionDone() {
  const BMNumber done = *ActionMonster_ID;
  MonsterAction_Flag[done] = true;
  ActionMonster_ID.reset();
  aim_.reset();
  explained_.reset();
  hint_ = IsComplete() ? Message::PressBattle : Message::ChooseActor;
  // From the left monster the input always moves on, if need be to a command that was already
  // given.
  if (done == 0) Command(HasCommand(1) ? 2 : 1);
  if (done == 1 && !HasCommand(2)) Command(2);
}

}  // namespace happo
