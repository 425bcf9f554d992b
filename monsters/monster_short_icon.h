// A monster in a list: its picture, over its name, its level and an HP bar.
#pragma once

#include "monsters/monster_picture.h"
#include "savedata/roster_data.h"

namespace happo {

class MonsterShortIcon {
 public:
  // It is as wide as its parent allows. With no `on_tap` it takes no taps.
  MonsterShortIcon(Node& parent, std::string name, std::function<void()> on_tap);

  // A small button under the icon. There is room for two.
  Button& AddButton(std::string name, std::string_view icon, std::function<void()> on_tap);

  // The picture and name without an HP bar; EmptyMarker is the empty tile.
  void ShowKind(int kind, std::string_view caption = "");
  void IsntatnUserMonsterData(const RosterData& roster, int slot);
  // The level without the HP bar.
  void IsntatntRankUpUserMonsterData(const RosterData& roster, int slot);

  // An icon with nothing to look into shows no buttons.
  void ShowButtons(bool shown);

  // A chosen icon says so, and takes no more taps.
  void SetChosen(bool chosen);

  Node& node() const { return card_; }

 private:
  Node& card_;
  MonsterPicture picture_;
  Label& name_;
  Label& caption_;
  Bar& HPSlider;
  Node& buttons_;
  Node& chosen_;
};

}  // namespace happo
