/*
 * Fills and restyles a monster's icon in a list. The fill methods build on each other: the one
 * with HP calls the one with the level, which calls ShowKind. The buttons and the chosen state are
 * set apart from these and survive a refill.
 */
#include "monsters/monster_short_icon.h"

#include "catalogue/db.h"

namespace happo {
namespace {

constexpr float Rim = 4;
constexpr float LowHP = 0.25f;
// The buttons lie one Rim inside the card, so their corner radius is smaller by as much and the
// two curves run parallel.
constexpr ButtonStyle Inset{Flat(theme::Surface, theme::Corner - Rim), theme::Caption};

}  // namespace

MonsterShortIcon::MonsterShortIcon(Node& parent, std::string name, std::function<void()> on_tap)
    : card_(parent.Column(std::move(name)).Box(theme::Card).Pad(Rim).OnTap(std::move(on_tap))),
      picture_(card_, MonsterPicture::Size::Icon),
      name_(card_.Label("Name", theme::Body.Centred()).OneLine().Pad(2, 2).Hide()),
      caption_(
          card_.Label("Level", theme::Body.In(theme::Gold).Centred()).OneLine().Pad(0, 2).Hide()),
      HPSlider(card_.Stack().Pad({0, 12, 10, 12}).Hide().Bar("HP", theme::Health).Height(12)),
      buttons_(card_.Row().Hide()),
      chosen_(picture_.node().Stack("Chosen").Float().Box(theme::Cover).Hide()) {
  chosen_.Label("", theme::Heading.In(theme::Gold).Centred(), "選択中");
}

Button& MonsterShortIcon::AddButton(std::string name, std::string_view icon,
                                    std::function<void()> on_tap) {
  return buttons_.Show()
      .Button(std::move(name), "", Inset, std::move(on_tap))
      .SetIcon(icon, 44)
      .Grow();
}

void MonsterShortIcon::ShowKind(int kind, std::string_view caption) {
  picture_.Show(kind);
  // An empty tile has no name to look up, so the table is read for real kinds only.
  name_.SetText(kind == EmptyMarker ? "" : DB::MonsterName[kind]).Show(kind != EmptyMarker);
  caption_.SetText(caption).Show(!caption.empty());
  // The bar sits in a padded stack, and hiding that parent removes the padding along with it.
  HPSlider.parent()->Hide();
}

void MonsterShortIcon::IsntatnUserMonsterData(const RosterData& roster, int slot) {
  IsntatntRankUpUserMonsterData(roster, slot);
  const float fill =
      static_cast<float>(roster.UM_HP[slot]) / static_cast<float>(roster.UM_MAXHP[slot]);
  HPSlider.SetFill(fill).SetColor(fill > LowHP ? theme::Health : theme::Alarm);
  // Must follow the fill above, because ShowKind hides the bar. At 25 of 100 HP the fill equals
  // LowHP and already takes the alarm colour; at 26 it does not.
  HPSlider.parent()->Show();
}

void MonsterShortIcon::IsntatntRankUpUserMonsterData(const RosterData& roster, int slot) {
  ShowKind(roster.UM_ID[slot], Cat("LV ", roster.UM_LEVEL[slot]));
}

void MonsterShortIcon::ShowButtons(bool shown) { buttons_.Show(shown); }

void MonsterShortIcon::SetChosen(bool chosen) {
  chosen_.Show(chosen);
  card_.Box(chosen ? theme::Chosen : theme::Card).Inert(chosen);
}

}  // namespace happo
