/*
 * Shows a monster's skills as rows, and one skill at a time in a pop-up. Both are built once and
 * then only refilled: SkillRows makes SkillPlaces cards and as many open rows, and Show decides
 * which of them are visible. A tap on a card looks up its skill in the list that the last Show
 * stored and hands it to SkillPopUp. The texts and icons come from the catalogue by skill number.
 */
#include "monsters/skill_rows.h"

#include "catalogue/db.h"
#include "catalogue/sprites.h"

namespace happo {
namespace {

// UnlimitedUses is a marker in the table and not a count, so it must be tested before the number
// is printed.
std::string UsesText(int skill) {
  const int uses = DB::SkillPoint[skill];
  return uses == UnlimitedUses ? "自動" : Cat("SP ", uses);
}

}  // namespace

// Each member is built inside one that was initialised before it, and members are initialised in
// the order of their declaration. That order in the class therefore matters twice: a parent must
// precede its children, and siblings appear in the order in which they are declared.
SkillPopUp::SkillPopUp(const Services& services)
    : O_SkillInfo(services, "SkillInfo"),
      head_(O_SkillInfo.window().Row("", theme::Margin)),
      Skillnfo_Icon(head_.Image("Picture").Size(144)),
      titles_(head_.Column("", theme::Gap).Grow().Justify(Align::Centre)),
      T_SkillInfo_Name(titles_.Label("Name", theme::Title).OneLine()),
      facts_(titles_.Row("", 2 * theme::Gap)),
      O_SkillInfo_Element(facts_, "Element"),
      T_SkillCategory(facts_.Label("Category", theme::Body).OneLine().Grow()),
      T_SkillInfo_Point(facts_.Label("Uses", theme::Heading.In(theme::Gold)).OneLine()),
      T_SkillInfo_Info(O_SkillInfo.window().Label("Info", theme::Body)) {
  T_SkillInfo_Info.Box(theme::Well).Pad(theme::Margin);
  O_SkillInfo.AddCloseButton();
}

void SkillPopUp::OpneSkillInfo(int skill) {
  const Element element = DB::SkillElement[skill];
  Skillnfo_Icon.SetSprite(sprites::SkillIcon(skill));
  T_SkillInfo_Name.SetText(DB::SkillName[skill]);
  O_SkillInfo_Element.Show(sprites::ElementIcon(element), ElementName(element));
  T_SkillCategory.SetText(DB::AutoSetting_SkillCategoryName[DB::SkillAutoCategory[skill]]);
  T_SkillInfo_Point.SetText(UsesText(skill));
  T_SkillInfo_Info.SetText(DB::SkillInfo[skill]);
  O_SkillInfo.Opne();
}

// The tray ends with the monster's slots, so that one skill leaves no bare well under it.
SkillRows::SkillRows(Node& column, const Services& services) : info_(services) {
  auto& tray = column.Column("", theme::Tight).Box(theme::Well).Pad(theme::Tight);
  for (int place = 0; place < SkillPlaces; ++place) {
    Row& row = rows_[place];
    row.card = &tray.Row(Cat("Skill", place), theme::Gap).Box(theme::Card).Pad(theme::Gap);
    // The skill is looked up at the tap and not when the row is built, so the callback stays right
    // for whichever monster is shown by then.
    row.card->OnTap([this, place] { info_.OpneSkillInfo(skills_[place]); });
    row.icon = &row.card->Image("Picture").Size(104).Anchor(Align::Start, Align::Start);
    auto& texts = row.card->Column("", 12).Grow().Justify(Align::Centre);
    auto& title = texts.Row("", theme::Gap);
    row.name = &title.Label("Name", theme::Body.Sized(32)).OneLine().Grow();
    row.uses = &title.Label("Uses", theme::Small.In(theme::Gold)).OneLine();
    row.info = &texts.Label("Info", theme::Caption);
  }
  // A second loop, so that all the open rows come after all the cards in the tray.
  for (int place = 0; place < SkillPlaces; ++place) {
    auto& open = tray.Row(Cat("Open", place), theme::Gap).Pad(theme::Gap);
    open.Box(theme::Well.Rimmed(theme::Raised, 2));
    open.Image("", "Icon/plus").Size(72).Tint(theme::Line);
    open.Label("", theme::Body.In(theme::Dim), "空きスロット").OneLine().Grow();
    open_[place] = &open;
  }
}

void SkillRows::Show(const Monster& monster) {
  // The pop-up may still tell about a skill of the monster shown before.
  info_.Close();
  skills_ = monster.SKILL;
  for (int place = 0; place < SkillPlaces; ++place) {
    const Row& row = rows_[place];
    const int skill = skills_[place];
    row.card->Show(place < monster.SkillCount);
    open_[place]->Show(place >= monster.SkillCount && place < DB::MonsterSkillSlot[monster.ID]);
    // Hidden cards are filled too, so the entries past SkillCount must also be valid skill
    // numbers; fusion leaves them at 0.
    row.icon->SetSprite(sprites::SkillIcon(skill));
    row.name->SetText(DB::SkillName[skill]);
    row.uses->SetText(UsesText(skill));
    row.info->SetText(DB::SkillInfo[skill]);
  }
}

}  // namespace happo
