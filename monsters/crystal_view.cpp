/*
 * Uses one pop-up in two ways: for the effects of a held crystal, with a discard button, or for
 * the prospects of an alchemy, without it. Both go through Opne, which resets the picture, the
 * title and the rows before the caller adds its own. A tap on an effect opens a second pop-up with
 * its name and description. The slot on view is remembered for the discard, which reports to the
 * owner when it is done.
 */
#include "monsters/crystal_view.h"

#include "catalogue/sprites.h"
#include "savedata/user_data.h"

namespace happo {

CrystalView::CrystalView(const Services& services, std::function<void()> on_discarded)
    : userData_(services.userData),
      on_discarded_(std::move(on_discarded)),
      O_CrystalInfo(services, "CrystalInfo"),
      O_SupportSkillInfo(services, "SupportSkillInfo") {
  picture_ = &window().Image("Picture").Size(220);
  T_CrystalTypeText = &O_CrystalInfo.AddTitle("");
  rows_ = &window().ScrollList("Effects", theme::Tight);
  auto& foot = window().Row("", theme::Gap);
  O_CrystalDiscardButton =
      &foot.Button("Discard", "破棄する", theme::Danger, [this] { DiscardAlchemryCrystal(); })
           .SetIcon("Icon/trash")
           .Grow();
  O_CrystalInfo.AddCloseButton(foot).Grow(2);

  T_SupportSkillName = &O_SupportSkillInfo.AddTitle("");
  T_SupportSkillInfo = &O_SupportSkillInfo.window().Label("Info", theme::Body.Centred());
  T_SupportSkillInfo->Box(theme::Well).Pad(theme::Margin);
  O_SupportSkillInfo.AddCloseButton();
}

void CrystalView::OpneCrystalInfo(int slot) {
  const Crystal crystal = userData_.HeldCrystal(slot);
  CheckingUAMNumber = slot;
  Opne(crystal.Type, DB::CrystalTypeName[crystal.Type]);
  O_CrystalDiscardButton->Show();
  for (int place = 0; place < CrystalPlaces; ++place) {
    const SupportSkill effect = crystal.SKILL[place];
    // Skipped rather than ending the loop, as a later place may still be filled: effects in places
    // 0 and 2 give the rows Effect0 and Effect1.
    if (effect == SupportSkill::None) continue;
    Node& row = AddRow(EffectText(effect, crystal.Amount[place]), theme::Body.Sized(32));
    row.Box(theme::Card).AtLeast(0, theme::TapSize);
    row.OnTap([this, effect] { OpneSupportSkillInfo(effect); });
    row.Image("", "Icon/info").Size(44).Tint(theme::Dim);
  }
  // Without this, a crystal whose places are all None would open with a blank list.
  if (rows_->children().empty()) AddRow("効果はありません", theme::Body.In(theme::Dim).Centred());
}

void CrystalView::OpnePredict(const Parents& parents) {
  Opne(Element::None, " PREDICT ");
  // The button may still be showing from a held crystal, and a prediction has no crystal to
  // discard.
  O_CrystalDiscardButton->Hide();
  for (const Prospect& prospect : AlchemyProspects(parents)) {
    AddRow(ProspectText(prospect), theme::Small).Box(theme::Well);
  }
}

// Empties the rows, so callers run it first and add theirs afterwards. AddRow numbers rows by the
// children present, so the names start at Effect0 again.
void CrystalView::Opne(Element type, std::string_view title) {
  picture_->SetSprite(sprites::CrystalIcon(type));
  T_CrystalTypeText->SetText(title);
  rows_->Clear();
  rows_->ScrollToTop();
  O_CrystalInfo.Opne();
}

Node& CrystalView::AddRow(std::string_view text, const TextStyle& style) {
  Node& row = rows_->Row(Cat("Effect", rows_->children().size()), theme::Gap).Pad(20, theme::Gap);
  row.Label("Text", style, text).Grow();
  return row;
}

void CrystalView::OpneSupportSkillInfo(SupportSkill effect) {
  T_SupportSkillName->SetText(DB::SupportSkill_Name[effect]);
  T_SupportSkillInfo->SetText(DB::SupportSkill_Info[effect]);
  O_SupportSkillInfo.Opne();
}

// The later crystals move down, so the choice for battle is dropped whichever it was.
void CrystalView::DiscardAlchemryCrystal() {
  userData_.SortieUAM = EmptyMarker;
  userData_.AlchemryCrystalDestroy(CheckingUAMNumber);
  O_CrystalInfo.Close();
  // Called last, so that the owner reads the user data after the crystal has been removed.
  on_discarded_();
}

}  // namespace happo
