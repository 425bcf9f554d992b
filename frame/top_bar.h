// The bar across the top of the base and the dungeon: where the player is, their Dia, the options.
#pragma once

#include "frame/options_panel.h"

namespace happo {

class TopBar {
 public:
  TopBar(Node& screen, const Services& services);

  void SetTitle(std::string_view title) { title_.SetText(title); }
  void ShowDia(int dia) { dia_.SetText(Cat(dia)); }

  Node& node() const { return bar_; }
  OptionsPanel& options() { return options_; }

 private:
  Node& bar_;
  Label& title_;
  Label& dia_;
  OptionsPanel options_;
};

}  // namespace happo
