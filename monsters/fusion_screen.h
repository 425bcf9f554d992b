// The two places for the parents, with the lock in a fusion room and the preview in an alchemy
// room. It only shows what it is given; FusionRoom decides.
#pragma once

#include <deque>

#include "monsters/monster_flame.h"
#include "monsters/rules/roster_changes.h"

namespace happo {

class FusionScreen {
 public:
  struct Buttons {
    std::function<void()> predict, start;
    std::function<void(int parent)> choose, info, dna, lock;
    std::function<void()> unlock;
    std::function<void(int step)> switch_skill;
  };

  FusionScreen(Node& screen, const Buttons& buttons);

  void Show(const PlayerState& state, const ParentSlots& slots, FusionLock lock);
  void HideStart() { O_JugeButton->Hide(); }

 private:
  struct Place {
    Place(Node& row, int parent, const Buttons& buttons);

    Node& column;
    Node& frame;
    MonsterFlame O_FormulationMonster;
    Button *O_FormulationMonsterAddButton, *O_LockButton, *O_AlreadyLockButton;
  };

  void AddSkillSwitch(Node& parent, const std::function<void(int)>& switch_skill);
  void ShowLockedSkill(const RosterData& roster, int slot, int place);

  Label& title_;
  Image* emblem_;
  std::deque<Place> places_;
  Label* note_;
  Node* skill_switch_;
  Image* I_LockSkillImageSprite;
  Label *skill_caption_, *skill_name_;
  Button* predict_;
  Label* prompt_;
  Button* O_JugeButton;
};

}  // namespace happo
