/*
 * Draws a monster kind as a picture with an element badge, or as its element and family marks with
 * their names. Show looks everything up from the kind number, so the widgets hold no monster data.
 */
#include "monsters/monster_picture.h"

#include "catalogue/db.h"
#include "catalogue/sprites.h"

namespace happo {

MonsterPicture::MonsterPicture(Node& parent, Size size)
    : size_(size),
      tile_(parent.Image("Picture").Aspect(1)),
      badge_(tile_.Stack().Float().Anchor(Align::Start, Align::Start).Offset({6, -6}).Hide()),
      element_(badge_.Image("Element")) {
  const float side = size == Size::Icon ? 44 : 56;
  // A corner radius of half the side makes the badge a circle: 22 for the 44 icon badge.
  badge_.Size(side).Pad(5).Box(Flat(theme::Night.Faded(0.8f), side / 2));
}

void MonsterPicture::Show(int kind) {
  const bool icon = size_ == Size::Icon || kind == EmptyMarker;  // one empty tile for both
  tile_.SetSprite(icon ? sprites::MonsterSortIcon(kind) : sprites::MonsterImage(kind));
  badge_.Show(kind != EmptyMarker);
  // EmptyMarker hides the badge, and this test then keeps it from being used as an index into the
  // element table.
  if (badge_.shown()) element_.SetSprite(sprites::ElementIcon(DB::MonsterElement[kind]));
}

NamedMark::NamedMark(Node& row, std::string name) {
  auto& pair = row.Row(std::move(name), theme::Tight);
  mark_ = &pair.Image("Mark").Size(52);
  text_ = &pair.Label("Name", theme::Body).OneLine();
}

void NamedMark::Show(std::string_view sprite, std::string_view text) {
  mark_->SetSprite(sprite);
  text_->SetText(text);
}

KindMarks::KindMarks(Node& parent)
    : row_(parent.Row("", theme::Margin)), O_Element(row_, "Element"), O_Family(row_, "Family") {}

// Takes real kinds only, since both tables are indexed without a check for EmptyMarker.
void KindMarks::Show(int kind) {
  const Element element = DB::MonsterElement[kind];
  const MonsterFamily family = DB::MonsterFamily[kind];
  O_Element.Show(sprites::ElementIcon(element), ElementName(element));
  O_Family.Show(sprites::FamilyIcon(family), FamilyName(family));
}

}  // namespace happo
