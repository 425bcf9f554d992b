// A scrolling list of monster icons, three abreast, so that the longest name fits its card whole,
// and a short last row in the middle. Icon i is named "Slot" + i.
#pragma once

#include <deque>

#include "monsters/monster_short_icon.h"

namespace happo {

class MonsterGrid {
 public:
  using OnIcon = std::function<void(int index)>;
  enum class HPBars { Shown, Hidden };

  // With `on_info`, each icon has a button for it.
  MonsterGrid(Node& parent, std::string name, int count, const OnIcon& on_tap,
              const OnIcon& on_info = nullptr);

  // Shows the icon of every live roster slot, and hides the others.
  void ShowRoster(const RosterData& roster, HPBars bars = HPBars::Shown);

  MonsterShortIcon& operator[](int index) { return icons_[index]; }
  int size() const { return static_cast<int>(icons_.size()); }
  ScrollList& list() const { return list_; }
  // Sets the icons in a tray that ends with the last of them, so that a short roster leaves the
  // screen's own backdrop below it rather than a bare box.
  MonsterGrid& InTray();
  // Draws the tray only around a full row: one or two monsters stand on the backdrop, rather than
  // at one end of a box. Call it once the icons to show are shown.
  void FitTray();
  // Takes the largest cards with which all the icons shown fit the list's room, up to two abreast
  // across its width, and stands them in its middle: a short roster fills the screen, a long one
  // keeps three abreast and scrolls.
  MonsterGrid& Widen();
  Node& tray() const { return grid_; }

 private:
  static constexpr int Across = 3;

  ScrollList& list_;
  Node& grid_;
  std::deque<MonsterShortIcon> icons_;
  bool in_tray_ = false;
};

}  // namespace happo
