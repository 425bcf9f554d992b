/*
 * Builds one player's card as a profile row above a deck row, and leaves it parked to one side
 * until its panel is moved. The constructor makes each widget once and keeps pointers to those
 * that vary by player. Fill only writes into these widgets, so it can run again for another player
 * without adding nodes.
 */
#include "arena/run/versus_card.h"

#include "arena/band_look.h"
#include "catalogue/sprites.h"

namespace happo {
namespace {

constexpr float Away = 1000;

}  // namespace

VersusCard::VersusCard(Node& parent, std::string name, Color color, int side)
    : panel_(parent.Column(std::move(name), theme::Margin),
             {.outPosition = {Away * side, 0}, .duration = 0.2f}) {
  // The node starts at the panel's outPosition, x = -1000 for side -1 and 1000 for side 1, so the
  // two must be changed together.
  Node& card = panel_.node().Offset({Away * side, 0}).Pad(32);
  card.Box(theme::Pane.Filled(Mix(theme::Night, color, 0.55f), theme::Night).Rimmed(color, 4));

  auto& profile = card.Row("", theme::Margin);
  ProfIcon = &profile.Image("Icon").Size(184);
  auto& texts = profile.Column().Grow().Justify(Align::Centre);
  ProfName = &texts.Label("Name", theme::Title.Sized(56)).OneLine();
  auto& rate = texts.Row("", theme::Gap);
  rate.Label("", theme::Body, "RATE");
  ProfRate = &rate.Label("Rate", theme::Title.Sized(60)).OneLine().Grow();
  ProfRankIcon = &profile.Image("Band").Size(160);

  auto& deck = card.Row("", theme::Gap).Justify(Align::Centre);
  ProfOperator = &deck.Image("Operator").Size(168);
  deck.Spacer();
  for (int place = 0; place < PartySize; ++place) {
    monsters_[place] = &deck.Image(Cat("Monster", place)).Size(168);
  }
}

void VersusCard::Fill(const ClassMatchUserData& player) {
  // Number colour and emblem come from one lookup, so they cannot show different bands.
  const BandLook& band = LookOfRating(player.Rate);
  ProfIcon->SetSprite(sprites::ArenaIcon(player.Icon));
  ProfName->SetPlainText(player.NickName);
  ProfRate->SetText(Cat(player.Rate)).SetColor(band.color);
  ProfRankIcon->SetSprite(band.emblem);
  ProfOperator->SetSprite(sprites::OperatorIcon(player.Operatoer));
  for (int place = 0; place < PartySize; ++place) {
    monsters_[place]->SetSprite(sprites::MonsterImage(player.m[place].ID));
  }
}

}  // namespace happo
