// A monster's card, upright: two or three stand side by side in a row.
#pragma once

#include "monsters/monster_picture.h"
#include "savedata/player_state.h"

namespace happo {

class MonsterFlame {
 public:
  MonsterFlame(Node& row, std::string name, std::function<void()> on_info,
               std::function<void()> on_dna);

  // The button at the foot of the card, such as the one that recruits.
  Button& AddAction(std::string name, std::string_view text, std::function<void()> on_tap);

  // With the five stats.
  void IsntatnEnemyMonsterData(const EnemyData& enemies, int slot);
  // With the element and the family in their place.
  void FormulationIsntatnUserMonsterData(const RosterData& roster, int slot);

  Node& node() const { return card_; }

 private:
  void ShowMonster(const Monster& monster);

  Node& card_;
  MonsterPicture picture_;
  Label& name_;
  Label& level_;
  KindMarks marks_;
  Node& stats_;
  Slots<Label*, StatCount> values_{};
};

}  // namespace happo
