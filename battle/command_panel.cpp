/*
 * Switches one panel between a bare hint, a monster's skills and the action under way. The widgets
 * are built once; ShowHint clears the box and hides both rows, and the other two methods call it
 * first, then bring back the box and their own row. A tap passes its slot to on_skill, and the
 * panel keeps no record of the choice.
 */
#include "battle/command_panel.h"

#include "battle/battle_log.h"
#include "battle/rules/rounds.h"
#include "battle/skill_info.h"
#include "catalogue/db.h"

namespace happo {
namespace {

constexpr float PanelHeight = 204;
// Shared by the skills and the action, so that the hint keeps its height when one replaces the
// other. With the hint's 42 and the gap of 4 it makes 188, within the panel's 204.
constexpr float RowHeight = 142;

}  // namespace

CommandPanel::CommandPanel(Node& parent, const std::function<void(int)>& on_skill) {
  auto& panel = parent.Column("", 4).Height(PanelHeight).Pad(10, 0).Justify(Align::Centre);
  panel_ = &panel;
  T_Massage = &panel.Label("Hint", theme::Body.Sized(28).Centred()).OneLine().Height(42);

  O_SkillIcons = &panel.Row("Skills", theme::Tight).Height(RowHeight);
  AddSkillButton(NoSlot, on_skill);
  for (int slot = 0; slot < SkillSlotCount; ++slot) AddSkillButton(slot, on_skill);

  action_ = &panel.Row("Action", theme::Gap).Height(RowHeight).Pad(theme::Margin, 0);
  action_monster_ = &action_->Image("Monster").Size(112);
  action_skill_ = &action_->Image("Skill").Size(112);
  action_name_ = &action_->Label("Name", theme::Title.Sized(52)).OneLine().Grow();
}

void CommandPanel::AddSkillButton(int slot, const std::function<void(int)>& on_skill) {
  // The socket stays when its button is hidden, so the others keep their width.
  auto& socket = O_SkillIcons->Stack().Grow().Box(theme::Well.Filled(theme::Night.Faded(0.5f)));
  auto& button = socket.Column(slot == NoSlot ? "Attack" : Cat("Skill", slot)).Pad({7, 0, 3, 0});
  // Captures by value, as the button outlives this call and its parameters.
  button.OnTap([=] { on_skill(slot); });
  skills_.push_back({slot, &button, &button.Image("Icon").Grow(),
                     &button.Label("Uses", theme::Small.Centred()).OneLine().Height(34)});
}

// A hint alone stands on the battle's backdrop, keeping the place of the box that the skills and
// the action come in, so that the screen keeps still and no bare box is left around one line.
void CommandPanel::ShowHint(std::string_view hint) {
  panel_->Box({});
  // Sets the color too, since ShowAction leaves it dim.
  T_Massage->SetText(hint).SetColor(theme::Ink);
  O_SkillIcons->Hide();
  action_->Hide();
}

void CommandPanel::SkillIconSet(std::string_view hint, const BattleState& state, BMNumber monster,
                                std::optional<int> lit_slot) {
  ShowHint(hint);
  panel_->Box(theme::Pane);
  O_SkillIcons->Show();
  for (const auto& [slot, button, icon, uses] : skills_) {
    // With a count of 2, the attack and slots 0 and 1 are shown.
    button->Show(slot == NoSlot || slot < state.BM_SKillCount[monster]);
    button->Box(slot == lit_slot ? theme::Selected.box : theme::Card);
    // The attack costs no points, and testing for it first keeps NoSlot from being used as an
    // index.
    button->Enable(slot == NoSlot || state.BM_Skill_Point[slot][monster] > 0);
    icon->SetSprite(sprites::SkillIcon(SkillInSlot(state, monster, slot)));
    uses->SetText(slot == NoSlot ? DB::SkillName[NormalAttack] : UsesText(state, monster, slot));
  }
}

void CommandPanel::ShowAction(std::string_view hint, const BattleState& state, BMNumber actor,
                              bool stunned) {
  ShowHint(hint);
  panel_->Box(theme::Pane);
  // Has to follow ShowHint, which sets the color to Ink.
  T_Massage->SetColor(theme::Dim);
  action_->Show();
  const int skill = state.UseSkill_ID[actor];
  ShowActor(*action_monster_, state, actor);
  action_skill_->SetSprite(stunned ? sprites::ConditionIcon(Condition::Stun)
                                   : sprites::SkillIcon(skill));
  action_name_->SetText(stunned ? ConditionName(Condition::Stun) : DB::SkillName[skill])
      .SetColor(IsPlayer(actor) ? theme::Diamond : theme::Alarm);
}

}  // namespace happo
