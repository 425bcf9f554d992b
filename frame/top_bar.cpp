/*
 * Lays out one row whose back button reads the stored callback at each tap, so SetBack can change
 * where it leads without rebuilding the button.
 */
#include "frame/top_bar.h"

#include "frame/furniture.h"

namespace happo {
namespace {

constexpr ButtonStyle Plain{{}, theme::Secondary.text};

}  // namespace

TopBar::TopBar(Node& screen, const Services& services)
    : bar_(screen.Row("TopBar", theme::Tight).Box(theme::Pane)),
      // Calls a copy, since going back usually sets another way back.
      back_(bar_.Button("Back", "", Plain, [this] { std::function{on_back_}(); })),
      title_(bar_.Label("Title", theme::Heading).OneLine().Grow()),
      dia_(AddDia(bar_, "Dia")),
      extras_(bar_.Row().Hide()),
      options_(services) {
  bar_.Button("Options", "", theme::Quiet, [this] { options_.Opne(); }).SetIcon("Icon/gear", 60);
  back_.SetIcon("Icon/back");
  // Starts with no way back; the members this touches were all initialised before the body runs.
  SetBack(nullptr);
}

Button& TopBar::AddButton(std::string name, std::string_view icon) {
  // The hidden row appears with its first button. That button has no action yet, so the caller
  // attaches one through the returned reference.
  return extras_.Show()
      .Pad({.left = theme::Tight})
      .Button(std::move(name), "", theme::Quiet, nullptr)
      .SetIcon(icon, 56)
      .Width(112);
}

void TopBar::SetBack(std::function<void()> on_back) {
  on_back_ = std::move(on_back);
  // Tests the member, since the parameter has been moved from.
  back_.Show(on_back_ != nullptr);
  bar_.Pad({2, 8, 2, on_back_ ? 8.f : 28.f});
}

}  // namespace happo
