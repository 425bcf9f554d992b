/*
 * Builds the small pieces that the base's screens share: panels, lock covers, menu tiles and the
 * buy button. The builders add to the node they are given and return what they made. Panels and
 * the buy button start hidden, so the caller has to show them.
 */
#include "base/fittings.h"

#include "frame/furniture.h"

namespace happo {
namespace {

constexpr BoxStyle Veil = theme::Cover.Filled(theme::Night.Faded(0.5f));

}  // namespace

Node& AddPanel(Node& screen, std::string name) {
  return screen.Column(std::move(name), theme::Gap).Grow().Hide();
}

Node& AddCornerLock(Node& tile) {
  auto& cover = tile.Stack("Lock").Float().Box(Veil);
  cover.Pad(theme::Tight).Image("", "Icon/lock").Size(40).Anchor(Align::End, Align::Start);
  // The cover is returned rather than the icon, so hiding it takes veil and icon away together.
  return cover;
}

void ShowPick(Node& tile, Node& lock, bool chosen, bool locked) {
  tile.Box(chosen ? theme::Chosen : theme::Card);
  // A tile that is both chosen and locked keeps its lock icon but loses the veil, so the chosen
  // look is not dimmed.
  lock.Show(locked).Box(chosen ? BoxStyle{} : Veil);
}

Button& AddMenuTile(Node& grid, std::string name, std::string_view icon, std::string_view text,
                    std::string_view word, std::function<void()> on_tap) {
  auto& tile = AddTile(grid, std::move(name), icon, text, std::move(on_tap));
  tile.caption().SetStyle(theme::Body.Centred());
  tile.Label("Word", theme::Caption.Centred(), word).OneLine();
  return tile;
}

BuyButton::BuyButton(Node& column, std::string_view text, std::string_view sold_out_text,
                     std::function<void()> on_tap)
    : button_(AddMainButton(column, "Buy", text, std::move(on_tap))),
      sold_out_(
          column.Row("SoldOut", theme::Gap).Height(theme::MainHeight).Justify(Align::Centre)) {
  auto& tag = button_.Stack().Centre().Box(theme::Well.Rounded(40)).Pad(theme::Margin, 12);
  cost_ = &AddDia(tag, "Price", theme::Body.Sized(32));
  sold_out_.Box(theme::Well.Rimmed(theme::Line, 2));
  sold_out_.Image("", "Icon/check").Size(44).Tint(theme::Health);
  sold_out_.Label("", theme::Body.In(theme::Dim), sold_out_text).OneLine();
  // Neither the button nor the sold-out row shows until Offer has been told which one applies.
  Hide();
}

// Leaves exactly one of the two visible. The cost is written even when sold out, where it stays
// unseen inside the hidden button.
void BuyButton::Offer(int cost, bool sold_out) {
  cost_->SetText(Cat(cost));
  button_.Show(!sold_out);
  sold_out_.Show(sold_out);
}

void BuyButton::Hide() {
  button_.Hide();
  sold_out_.Hide();
}

}  // namespace happo
