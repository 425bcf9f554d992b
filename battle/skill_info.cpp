#include "battle/skill_info.h"

#include "battle/rules/rounds.h"
#include "catalogue/db.h"

namespace happo {

std::string UsesText(const BattleState& state, BMNumber battler, int slot) {
  const int skill = SkillInSlot(state, battler, slot);
  if (skill == NormalAttack) return "SP ∞";
  // Not by its count of uses, which gifts and drains move off the mark for unlimited.
  if (DB::SkillType[skill] == SkillType::Passive) return "自動";
  return Cat("SP", state.BM_Skill_Point[slot][battler]);
}

SkillInfo::SkillInfo(Node& parent)
    // As tall as what it says, at the top of the log, which goes on showing below it.
    : O_SkillInfo(parent.Column("SkillInfo", theme::Tight)
                      .Float()
                      .Anchor(Align::Fill, Align::Start)
                      .Box(theme::Card)
                      .Pad(theme::Margin, theme::Gap)
                      .Block()
                      .Hide()) {
  auto& heading = O_SkillInfo.Row("", theme::Gap);
  user_ = &heading.Image("Monster").Size(68);
  icon_ = &heading.Image("Icon").Size(68);
  T_SkillNameText = &heading.Label("Name", theme::Heading).OneLine().Grow();
  element_ = &heading.Image("Element").Size(48);
  T_SkillPointText = &heading.Label("Uses", theme::Heading.In(theme::Gold)).OneLine();
  scroll_ = &O_SkillInfo.ScrollList("");
  T_SkillInfoText = &scroll_->Label("Text", theme::Body.Sized(28));
}

void SkillInfo::SkillInfoActivate(const BattleState& state, BMNumber battler, int slot) {
  const int skill = SkillInSlot(state, battler, slot);
  user_->SetSprite(sprites::MonsterSortIcon(state.BM_ID[battler]));
  icon_->SetSprite(sprites::SkillIcon(skill));
  element_->SetSprite(sprites::ElementIcon(DB::SkillElement[skill]));
  T_SkillNameText->SetText(DB::SkillName[skill]);
  T_SkillPointText->SetText(UsesText(state, battler, slot));
  T_SkillInfoText->SetText(DB::SkillInfo[skill]);
  scroll_->ScrollToTop();
  O_SkillInfo.Show();
}

}  // namespace happo
