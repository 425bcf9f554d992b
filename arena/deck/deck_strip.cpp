/*
 * Lays out an operator and a party of monsters in a row under the given parent, then sets their
 * pictures from the working deck, which the caller must have loaded beforehand.
 */
#include "arena/deck/deck_strip.h"

#include "catalogue/sprites.h"

namespace happo {

DeckStrip::DeckStrip(Node& parent) {
  constexpr float Size = 150;
  auto& row = parent.Row("Members", theme::Gap).Justify(Align::Centre);
  operator_ = &row.Image("Operator").Size(Size);
  row.Stack().Width(2).Box(Flat(theme::Line));
  for (int place = 0; place < PartySize; ++place) {
    monsters_[place] = &row.Image(Cat("Monster", place)).Size(Size);
  }
}

void DeckStrip::ShowWorkingDeck(const PlayerState& state) {
  operator_->SetSprite(sprites::OperatorIcon(state.ArenaDeckOperator));
  for (int place = 0; place < PartySize; ++place) {
    const int slot = state.ArenaDeckMonster[place];
    // Vacancy is checked first, so IM_ID is read only for an occupied slot.
    monsters_[place]->SetSprite(
        sprites::MonsterSortIcon(state.IsVacant(slot) ? EmptyMarker : state.IM_ID[slot]));
  }
}

}  // namespace happo
