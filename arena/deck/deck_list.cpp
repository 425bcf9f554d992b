/*
 * Rebuilds the list of decks from scratch each time it is opened. Each card is filled by loading
 * its deck into the shared working deck and reading it back, so listing overwrites whatever was
 * there. Choosing a deck to fight with saves the choice and rebuilds the list.
 */
#include "arena/deck/deck_list.h"

#include "arena/deck/deck_strip.h"
#include "savedata/user_data.h"

namespace happo {

DeckList::DeckList(Node& screen, UserData& userData, std::function<void(int)> OpneDeckInfo)
    : userData_(userData),
      open_deck_(std::move(OpneDeckInfo)),
      list_(screen.ScrollList("", theme::Gap)) {}

void DeckList::OpneDeckList() {
  list_.Clear();
  // Without arenaadddeck1 only deck 0 is listed, followed by a locked row that points to the shop.
  const int owned = userData_.arenaadddeck1 ? ArenaDeckCount : 1;
  for (int deck = 0; deck < owned; ++deck) InstantDeckData(deck);
  if (owned < ArenaDeckCount) {
    auto& locked = list_.Row("Locked", theme::Gap).Box(theme::Cover).Pad(48).Justify(Align::Centre);
    locked.Image("Mark", "Icon/lock").Size(48).Tint(theme::Dim);
    locked.Label("Hint", theme::Body.In(theme::Dim), "デッキは [SHOP] で3つまで増やせます");
  }
  // The cards leave the last listed deck loaded: after decks 0 to 2 that is deck 2, even if deck 0
  // is the set one.
  userData_.GetArenaDeckData(userData_.ArenaSetDeck);
}

void DeckList::InstantDeckData(int DeckNumber) {
  userData_.GetArenaDeckData(DeckNumber);
  const bool SetFlag = DeckNumber == userData_.ArenaSetDeck;
  auto& card = list_.Column(Cat("Deck", DeckNumber), theme::Gap).Pad(theme::Margin);
  card.Box(SetFlag ? theme::Pane.Rimmed(theme::Gold, 4) : theme::Pane);

  auto& head = card.Row("", theme::Gap);
  head.Label("Name", theme::Heading).SetPlainText(userData_.ArenaDeckName).OneLine().Grow();
  head.Label("InUse", theme::Small.In(theme::Night).Centred(), "使用中")
      .Width(140)
      .Box(Flat(theme::Gold, theme::Corner))
      .Show(SetFlag);
  // The strip object is temporary, but the widgets it adds to the card stay there.
  DeckStrip(card).ShowWorkingDeck(userData_);

  auto& buttons = card.Row("", theme::Gap);
  buttons.Button("Edit", "編集", theme::Secondary, [=, this] { open_deck_(DeckNumber); })
      .SetIcon("Icon/edit")
      .Grow();
  buttons.Button("Set", "このデッキで戦う", theme::Secondary, [=, this] { DeckSet(DeckNumber); })
      .Grow()
      .Show(!SetFlag);
}

void DeckList::DeckSet(int num) {
  userData_.ArenaSetDeck = num;
  userData_.ArenaDeck_SAVE();
  OpneDeckList();
}

}  // namespace happo
