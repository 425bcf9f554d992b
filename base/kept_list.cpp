/*
 * Turns the kept slots into rows, built afresh at each call of OpneIMMonstarList. The rows do not
 * follow the data by themselves, so a change shows only after another call. The callbacks receive
 * nothing but the slot number, and since the data is held by reference, it must outlive the list.
 */
#include "base/kept_list.h"

#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "monsters/monster_picture.h"
#include "savedata/kept_data.h"

namespace happo {
namespace {

constexpr float IconSize = 120;

}  // namespace

KeptList::KeptList(Node& column, const KeptData& kept, OnSlot on_tap, OnSlot on_info)
    : kept_(kept),
      on_tap_(std::move(on_tap)),
      on_info_(std::move(on_info)),
      list_(column.ScrollList("List", theme::Gap)) {}

void KeptList::OpneIMMonstarList(bool covered) {
  list_.Clear();
  // IM_Unlock is the last open slot and not a count, hence the <=: a value of 0 gives one row, and
  // 3 gives the slots 0 to 3.
  for (int slot = 0; slot <= kept_.IM_Unlock; ++slot) {
    kept_.IsVacant(slot) ? AddVacancy(slot) : AddRow(slot, covered);
  }
}

void KeptList::AddVacancy(int slot) {
  auto& row = list_.Row(Cat("Slot", slot), theme::Gap).Pad(theme::Gap, 12);
  row.Box(theme::Well.Rimmed(theme::Raised, 2));
  row.Image("", sprites::MonsterSortIcon(EmptyMarker)).Size(IconSize);
  auto& words = row.Column("", 4).Grow().Justify(Align::Centre);
  words.Label("Name", theme::Heading.In(theme::Dim), "空きスロット");
  words.Label("", theme::Caption, "調査の終わりに、モンスターを継承できます");
}

void KeptList::AddRow(int slot, bool covered) {
  const int kind = kept_.IM_ID[slot];
  auto& row = list_.Row("", theme::Tight);
  auto& card = row.Row(Cat("Slot", slot), theme::Gap).Grow().Box(theme::Card).Pad(theme::Gap, 12);
  // Only the card is disabled. The info button stands beside it in the outer row, so it still
  // works when the card is covered.
  card.OnTap([this, slot] { on_tap_(slot); }).Enable(!covered);
  MonsterPicture picture(card, MonsterPicture::Size::Icon);
  picture.node().Size(IconSize);
  picture.Show(kind);
  auto& words = card.Column("", 4).Grow().Justify(Align::Centre);
  words.Label("Name", theme::Heading, DB::MonsterName[kind]).OneLine();
  auto& facts = words.Row("", theme::Margin);
  facts.Label("Level", theme::Small.In(theme::Gold), Cat("LV ", kept_.IM_LEVEL[slot]));
  facts.Label("ID", theme::Caption, Cat("ID ", slot));
  // Without a second callback there is no button, as calling an empty std::function would throw.
  if (!on_info_) return;
  row.Button(Cat("Info", slot), "詳細", theme::Secondary, [this, slot] { on_info_(slot); })
      .SetIcon("Icon/search", 40)
      .Stacked()
      .Width(120);
}

}  // namespace happo
