// The panels and buttons that the base's screens have in common.
#pragma once

#include "platform/widgets.h"

namespace happo {

// One of several hidden columns that take turns to fill the rest of a screen.
Node& AddPanel(Node& screen, std::string name);

// A padlock on the corner of something locked, which stays readable under it.
Node& AddCornerLock(Node& tile);

// Styles a tile of a picker. The chosen one shines through its lock.
void ShowPick(Node& tile, Node& lock, bool chosen, bool locked);

// A menu tile: a glyph, its name, and under that the word that the dialogues know it by.
Button& AddMenuTile(Node& grid, std::string name, std::string_view icon, std::string_view text,
                    std::string_view word, std::function<void()> on_tap);

// A main action with a price in Dia, which gives way to a note once there is nothing left to buy.
class BuyButton {
 public:
  BuyButton(Node& column, std::string_view text, std::string_view sold_out_text,
            std::function<void()> on_tap);

  void Offer(int cost, bool sold_out);
  void Hide();

 private:
  Button& button_;
  Node& sold_out_;
  Label* cost_;
};

}  // namespace happo
