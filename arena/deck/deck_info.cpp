/*
 * Builds the deck form once and refills it from the player's state whenever ShowMembers is called.
 * The constructor lays out the name field, the operator card and a column for each place, keeping
 * pointers to the widgets whose content changes. Taps go out through the hooks, and the form never
 * writes to the state itself. The typed name lives only in its text field, where the owner sets
 * and reads it.
 */
#include "arena/deck/deck_info.h"

#include "arena/rules/nickname.h"
#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "savedata/stat_formulas.h"

namespace happo {

DeckInfo::DeckInfo(Node& screen, const PlayerState& state, const DeckInfoHooks& hooks)
    : state_(state) {
  auto& body = screen.ScrollList("", theme::Gap);
  auto& naming = body.Row("", theme::Margin).Box(theme::Pane).Pad(theme::Margin, theme::Gap);
  naming.Label("", theme::Body.In(theme::Dim), "デッキ名");
  // The limit only bounds typing. Whether the name is acceptable is decided by the deck editor
  // with IsArenaName when the deck is saved.
  DeckName =
      &naming.TextField("DeckName", "8文字まで", TextKind::Plain).Limit(TypedNameLimit).Grow();

  AddOperator(body, hooks.DeckOperatorSetOpne);
  auto& row = body.Row("", theme::Gap);
  for (int number = 0; number < PartySize; ++number) AddPlace(row, number, hooks);
  body.Label("Hint", theme::Small.Centred().Outlined(4, theme::Night),
             Cat("タップして入れ替えます。数値は LEVEL ", ArenaLevel, " のものです"));
  AddMainButton(screen, "Save", "このデッキを登録", hooks.CloseDeckInfo);
}

void DeckInfo::AddOperator(Node& screen, std::function<void()> on_tap) {
  auto& card = screen.Row("Operator", theme::Gap).Box(theme::Card).Pad(theme::Gap).Height(200);
  DeckOperatorIcon = &card.OnTap(std::move(on_tap)).Image("Picture").Size(150);
  auto& texts = card.Column().Grow().Justify(Align::Centre);
  operator_name_ = &texts.Label("Name", theme::Heading.In(theme::Gold));
  operator_info_ = &texts.Label("Info", theme::Small);
}

// Creates the widgets of one place and stores them at the same index that ShowPlace reads. The tap
// handlers copy the number and the hook, because they run long after the hooks reference passed in
// here may have ended.
void DeckInfo::AddPlace(Node& row, int number, const DeckInfoHooks& hooks) {
  Place& place = places_[number];
  auto& column = row.Column(Cat("Place", number), theme::Tight).Grow();
  auto& card = column.Column("Monster", theme::Tight).Box(theme::Card).Pad(12);
  card.OnTap([number, open = hooks.DeckMonsterSetOpne] { open(number); });
  // The picture needs its card, which exists only now, hence the optional. ShowPlace dereferences
  // it without a check, so a place must be added before it is shown.
  place.DeckMonsterIcon.emplace(card, MonsterPicture::Size::Large);
  place.name = &card.Label("Name", theme::Body.Centred()).OneLine();

  auto& skills = card.Row("Skills", 4).Height(46).Justify(Align::Centre);
  for (int i = 0; i < SkillPlaces; ++i)
    place.skills[i] = &skills.Image(Cat("Skill", i)).Size(46).Box(theme::Well.Rounded(6));
  auto& stats = card.Column().Pad(theme::Tight, 0);
  for (int stat = 0; stat < StatCount; ++stat) {
    const std::string_view keyword = StatKeyword(static_cast<Stat>(stat));
    auto& line = stats.Row(Cat(keyword));
    line.Label("", theme::Caption, keyword);
    place.stats[stat] = &line.Label("Value", theme::Small.Right()).OneLine().Grow();
  }

  const auto choose_tactic = [number, open = hooks.DeckTacticsSetOpne] { open(number); };
  place.DeckTactics = &column.Button("Tactics", "", theme::Secondary, choose_tactic);
  place.DeckTactics->SetIcon("Icon/tactics", 40).Stacked();
}

// Leaves the name field out, so that returning from a picker does not overwrite what the player is
// typing.
void DeckInfo::ShowMembers() {
  DeckOperatorIcon->SetSprite(sprites::OperatorIcon(state_.ArenaDeckOperator));
  operator_name_->SetText(OperatorLabel(state_.ArenaDeckOperator));
  operator_info_->SetText(DB::OperatorArenaInfo[state_.ArenaDeckOperator]);
  for (int number = 0; number < PartySize; ++number) ShowPlace(number);
}

// Follows the place to a slot of kept monsters and from there to the monster. A vacant slot gets
// the empty marker, a dimmed caption and dashes for its stats, yet its tactic is still shown,
// since tactics belong to the place and not to the monster.
void DeckInfo::ShowPlace(int number) {
  Place& place = places_[number];
  const Monster monster = state_.KeptMonster(state_.ArenaDeckMonster[number]);
  const bool vacant = IsVacancy(monster);
  place.DeckMonsterIcon->Show(vacant ? EmptyMarker : monster.ID);
  place.name->SetText(vacant ? "空きスロット" : DB::MonsterName[monster.ID])
      .SetColor(vacant ? theme::Dim : theme::Ink);
  for (int i = 0; i < SkillPlaces; ++i) {
    // Both tests are needed: the index must be below the monster's SkillCount, and the entry
    // itself must not be empty. With a SkillCount of 2, icons from index 2 on are blanked, which
    // also clears those of the monster shown before.
    const bool known = i < monster.SkillCount && monster.SKILL[i] != EmptyMarker;
    place.skills[i]->SetSprite(known ? sprites::SkillIcon(monster.SKILL[i]) : "");
  }
  const StatValues stats = ArenaStats(monster);
  // Uses the same stat order as AddPlace, so each value lands beside its keyword.
  for (int stat = 0; stat < StatCount; ++stat) {
    place.stats[stat]->SetText(vacant ? std::string("-") : Cat(stats[stat]));
  }
  place.DeckTactics->SetText(DB::AutoSetting_Name[state_.ArenaDeckTactics[number]]);
}

}  // namespace happo
