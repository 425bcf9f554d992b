// The bar across the top of the base and the dungeon: where the player is, their Dia, the options.
#pragma once

#include "frame/options_panel.h"

namespace happo {

class TopBar {
 public:
  TopBar(Node& screen, const Services& services);

  void SetTitle(std::string_view title) { title_.SetText(title); }
  // Offers a way back before the title, or with no callback none.
  void SetBack(std::function<void()> on_back);
  void ShowDia(int dia) { dia_.SetText(Cat(dia)); }
  // One more glyph, before the options.
  Button& AddButton(std::string name, std::string_view icon);

  Node& node() const { return bar_; }
  OptionsPanel& options() { return options_; }

 private:
  Node& bar_;
  Button& back_;
  Label& title_;
  Label& dia_;
  Node& extras_;
  OptionsPanel options_;
  std::function<void()> on_back_;
};

}  // namespace happo
