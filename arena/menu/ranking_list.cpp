/*
 * Builds the two kinds of ranking entry: a podium step for the leading places and a plain row for
 * the rest. Both take a place counted from 1 and return their outermost node, which the ranking
 * keeps for the player's own entry so that it can scroll there. They share the icon and its
 * own-player mark, and take the rating's emblem from the same band lookup.
 */
#include "arena/menu/ranking_list.h"

#include "arena/band_look.h"
#include "catalogue/sprites.h"
#include "platform/widgets.h"

namespace happo {
namespace {

struct Step {
  Color medal;
  float height, icon;
};

// Ordered by place, first to third. The heights fall from 190 to 132 so that the blocks form
// steps, while second and third share one icon size.
constexpr Step Steps[PodiumPlaces] = {
    {theme::Gold, 190, 184}, {Rgb(0xccd6e8), 156, 152}, {Rgb(0xe6a56c), 132, 152}};

void AddOwnMark(Node& icon) {
  icon.Label("You", theme::Small.In(theme::Night).Centred(), "YOU")
      .Anchor(Align::Centre, Align::End)
      .Size(84, 34)
      .Offset({0, -8})
      .Box(Flat(theme::Gold, 17));
}

void AddIcon(Node& parent, float size, const ClassRate& player, bool MyRankFlag) {
  // A stack, so that the mark can lie over the icon instead of beside it.
  auto& holder = parent.Stack().Centre().Size(size);
  holder.Image("Icon", sprites::ArenaIcon(player.Icon));
  if (MyRankFlag) AddOwnMark(holder);
}

}  // namespace

Node& AddPodiumStep(Node& podium, int place, const ClassRate& player, bool MyRankFlag) {
  // There is no range check, so place must lie between 1 and PodiumPlaces; anything beyond belongs
  // in AddRankingRow.
  const Step& step = Steps[place - 1];
  // Content is pushed to the end of the column, so the blocks line up at the bottom and their
  // heights show as steps.
  auto& column = podium.Column(Cat("Place", place), theme::Tight).Grow().Justify(Align::End);
  if (place == 1) column.Image("Crown", "Icon/crown").Height(72).Tint(step.medal);
  AddIcon(column, step.icon, player, MyRankFlag);
  column.Label("Name", theme::Body.Centred().Outlined(4, theme::Night))
      .SetPlainText(player.NickName)
      .OneLine();

  const BoxStyle stone = theme::Card.Filled(Mix(theme::Surface, step.medal, 0.4f), theme::Surface);
  auto& block = column.Column().Height(step.height).Justify(Align::Centre);
  // The player's own step keeps its medal colour and stands out by a thicker rim, 6 against 2.
  block.Box(stone.Rimmed(step.medal, MyRankFlag ? 6 : 2));
  // The figure scales with its block: 190 gives a size of about 72, and 132 about 50.
  block.Label("Place", theme::Display.Sized(step.height * 0.38f).In(step.medal), Cat(place));
  auto& rate = block.Row("", theme::Tight).Justify(Align::Centre);
  rate.Image("Band", LookOfRating(player.Rate).emblem).Size(44);
  rate.Label("Rate", theme::Heading, Cat(player.Rate)).OneLine();
  return column;
}

Node& AddRankingRow(Node& list, int place, const ClassRate& player, bool MyRankFlag) {
  const BandLook& band = LookOfRating(player.Rate);
  auto& row = list.Row(Cat("Place", place), theme::Gap).Pad(theme::Margin, 14);
  // The own row differs in its box and in the colour of its place number; the rating keeps the
  // band's colour either way.
  row.Box(MyRankFlag ? theme::Chosen : theme::Pane);
  const Color ink = MyRankFlag ? theme::Gold : theme::Dim;
  row.Label("Place", theme::Heading.Centred().In(ink), Cat(place)).OneLine().Width(90);
  AddIcon(row, 88, player, MyRankFlag);
  row.Label("Name", theme::Heading).SetPlainText(player.NickName).OneLine().Grow();
  row.Image("Band", band.emblem).Size(64);
  row.Label("Rate", theme::Heading.Right().In(band.color), Cat(player.Rate))
      .OneLine()
      .AtLeast(116, 0);
  return row;
}

}  // namespace happo
