/*
 * Shows the held crystals as rows in a pop-up, with one row built for each possible slot in the
 * constructor and then only shown, hidden and rewritten. Opening the list and choosing a crystal
 * both lead to Refresh, which reads the count, the types and the chosen slot from the user data,
 * so the rows keep no copy of them. A tap on SET stores the slot there and saves it before the
 * rows are redrawn.
 */
#include "monsters/crystal_list.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {

CrystalPrefab::CrystalPrefab(Node& list, int UAMNumber, std::function<void()> on_info,
                             std::function<void()> on_set)
    : row_(list.Row(Cat("Crystal", UAMNumber), theme::Gap).Pad(theme::Gap)),
      O_CrystalIcon(row_.Image("Picture").Size(112)),
      name_(row_.Label("Name", theme::Heading).OneLine().Grow()) {
  // Shared by the button and the label that replaces it, so the name beside them keeps its room
  // when the choice moves.
  constexpr float SetWidth = 180;
  row_.Button("Info", "詳細", theme::Secondary, std::move(on_info)).Size(140, theme::TapSize);
  O_SetButton =
      &row_.Button("Set", "SET", theme::Primary, std::move(on_set)).Size(SetWidth, theme::TapSize);
  O_SetText = &row_.Label("InUse", theme::Selected.text.Centred(), "SET中").Width(SetWidth);
}

void CrystalPrefab::InstantCrystalData(Element CrystalType, bool SetFlag) {
  row_.Box(SetFlag ? theme::Chosen : theme::Card);
  O_CrystalIcon.SetSprite(sprites::CrystalIcon(CrystalType));
  name_.SetText(DB::CrystalTypeName[CrystalType]);
  O_SetButton->Show(!SetFlag);
  O_SetText->Show(SetFlag);
}

CrystalList::CrystalList(const Services& services, const std::function<void(int)>& on_info)
    : userData_(services.userData), se_(services.se), pop_up_(services, "Crystals") {
  pop_up_.AddTitle("錬金結晶");
  CrystalCountText = &pop_up_.window().Label("Count", theme::Body.In(theme::Dim).Centred());
  auto& list = pop_up_.window().ScrollList("List", theme::Gap);
  for (int slot = 0; slot < DB::UAM_MaxCount; ++slot) {
    // `on_info` is captured by copy, as the callback outlives the reference passed to the
    // constructor.
    O_CrystalIncons.emplace_back(
        list, slot, [=] { on_info(slot); }, [this, slot] { CrystalSet(slot); });
  }
  O_DontHaveCrystalText = &AddEmptyNote(list, "Empty", "Icon/crystal",
                                        "錬金結晶を持っていません\n[ALCHEMY]部屋で作れます");
  pop_up_.window().Label("Hint", theme::Caption.Centred(), "SETした結晶は戦闘の開始時に発動します");
  pop_up_.AddCloseButton();
}

void CrystalList::OpneCrystal() {
  Refresh();
  pop_up_.Opne();
}

void CrystalList::Refresh() {
  const int count = userData_.UAM_Count;
  // Goes through all slots, not just the held ones, to hide rows whose crystal is gone: with a
  // count of 3, slots 0 to 2 show and the rest do not.
  for (int slot = 0; slot < DB::UAM_MaxCount; ++slot) {
    CrystalPrefab& row = O_CrystalIncons[slot];
    row.node().Show(slot < count);
    row.InstantCrystalData(userData_.UAM_Type[slot], slot == userData_.SortieUAM);
  }
  O_DontHaveCrystalText->Show(count == 0);
  CrystalCountText->SetText(Cat("CRYSTAL所持数  ", count, " /  ", DB::UAM_MaxCount, " "));
}

void CrystalList::CrystalSet(int slot) {
  se_.CallShakeSound();
  // Stored before Refresh, which marks the row whose slot equals this number and gives the others
  // their button back.
  userData_.SortieUAM = slot;
  userData_.UAM_SAVE();
  Refresh();
}

}  // namespace happo
