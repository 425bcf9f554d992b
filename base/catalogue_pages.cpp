#include "base/catalogue_pages.h"

#include "catalogue/sprites.h"
#include "platform/rules/numbers.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr Color Shadow = Rgb(0x484060);  // over the picture of a kind that is still locked
// A cell's head and name under a picture as wide as the cell, and a little room about them.
constexpr float CellTallness = 1.35f;

}  // namespace

CataloguePages::CataloguePages(Node& column, const Services& services,
                               std::function<void(int kind)> on_tap, Node* foot)
    : userData_(services.userData),
      on_tap_(std::move(on_tap)),
      // Four rows of four that share the page's height while it is short. On a tall screen they
      // keep the shape of what they hold and stand apart, the first under the tabs and the last
      // over the pager, rather than stretch with a bare band in every cell.
      grid_(column.Grid("", 4, theme::Tight).Grow().RowsAtMost(CellTallness)),
      pager_(column, foot ? *foot : column, PageCount,
             [this](int step) { SwitchSortieMonsterList(step); }),
      index_(services, "Pages") {
  for (int place = 0; place < PageSize; ++place) AddCell(place);
  AddPageIndex();
}

// The mark and the ID head the cell and the name has its own line, so that neither lies over the
// picture, and the longest name has all but the cell's rim to shrink into.
void CataloguePages::AddCell(int place) {
  constexpr float Side = 6;
  constexpr float Rim = 3;
  auto& frame = grid_.Column(Cat("Monster", place), 0).Pad(0, 4);
  auto& head = frame.Row("", theme::Tight).Pad(Side, 0);
  auto& element = head.Image("").Size(30);
  auto& id = head.Label("ID", theme::Caption.Right()).OneLine().Grow();
  auto& picture = frame.Stack().Grow().Pad(Side, 0);
  auto& icon = picture.Image("Icon");
  auto& lock = picture.Image("Lock", "Icon/lock").Size(48).Tint(theme::Dim);
  O_SortireMonsterIcon[place] = {&frame,
                                 &icon,
                                 &element,
                                 &lock,
                                 &frame.Label("Name", theme::Small.Centred()).OneLine().Pad(Rim, 0),
                                 &id};
}

// The dots are too small to tell apart under a finger, so together they open a list of the pages.
void CataloguePages::AddPageIndex() {
  pager_.dots().OnTap([this] { index_.Opne(); });
  index_.AddTitle("ページを選ぶ");
  auto& pages = index_.window().Grid("", 3, theme::Gap);
  for (int page = 0; page < PageCount; ++page) {
    const int first = page * PageSize, end = std::min(first + PageSize, CatalogueMonsterCount);
    pages.Button(Cat("Page", page), Cat(first, " - ", end - 1), theme::Secondary,
                 [this, page] { FromDotOpneMonsterList(page); });
  }
  index_.AddCloseButton();
}

void CataloguePages::SwitchSortieMonsterList(int num) {
  OpneSortieMonsterList(Wrap(Now_OpenList + num, PageCount));
}

void CataloguePages::FromDotOpneMonsterList(int num) {
  index_.Close();
  OpneSortieMonsterList(num);
}

void CataloguePages::OpneSortieMonsterList(int num) {
  Now_OpenList = num;
  pager_.ShowPage(num);
  for (int kind = num * PageSize; const Cell& cell : O_SortireMonsterIcon) ShowCell(cell, kind++);
}

// The places past the last kind stay in the grid, empty, so that it keeps its shape.
void CataloguePages::ShowCell(const Cell& cell, int kind) {
  const bool exists = IsCatalogueMonster(kind);
  const bool unlocked = exists && userData_.Unlock_Monster[kind];
  cell.frame->Box(unlocked ? theme::Card
                  : exists ? theme::Well.Rimmed(theme::Raised, 2)
                           : BoxStyle{});
  cell.frame->OnTap(unlocked ? std::function([this, kind] { on_tap_(kind); }) : nullptr);
  cell.icon->Show(exists).Tint(unlocked ? White : Shadow);
  cell.element->Show(unlocked);
  cell.lock->Show(exists && !unlocked);
  // A kind not yet summoned keeps its name to itself.
  cell.name->SetText(unlocked ? DB::MonsterName[kind] : "？？？")
      .SetColor(unlocked ? theme::Ink : theme::Dim)
      .Show(exists);
  cell.T_ID->SetText(Cat("ID ", kind)).Show(exists);
  if (!exists) return;
  cell.icon->SetSprite(sprites::MonsterSortIcon(kind));
  cell.element->SetSprite(sprites::ElementIcon(DB::MonsterElement[kind]));
}

}  // namespace happo
