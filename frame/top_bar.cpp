#include "frame/top_bar.h"

#include "frame/furniture.h"

namespace happo {

TopBar::TopBar(Node& screen, const Services& services)
    : bar_(screen.Row("TopBar", theme::Tight).Box(theme::Pane).Pad({2, 8, 2, 28})),
      title_(bar_.Label("Title", theme::Heading).OneLine().Grow()),
      dia_(AddDia(bar_, "Dia")),
      options_(services) {
  bar_.Button("Options", "", theme::Quiet, [this] { options_.Opne(); }).SetIcon("Icon/gear", 60);
}

}  // namespace happo
