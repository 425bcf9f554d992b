// A fusion or an alchemy room: which parents are chosen, which is locked, and the start.
#pragma once

#include "monsters/crystal_view.h"
#include "monsters/fusion_screen.h"
#include "monsters/monster_menu_hooks.h"
#include "monsters/parent_picker.h"
#include "monsters/run_monster_info.h"

namespace happo {

class FusionRoom {
 public:
  // What follows a start that was not refused.
  struct Reveals {
    std::function<void()> child, crystal;
  };

  FusionRoom(Node& fusion_screen, Node& pick_screen, const Services& services,
             const MonsterMenuHooks& hooks, RunMonsterInfo& info, CrystalView& preview,
             Reveals reveals);

  void EnterFusionRoom();
  void EnterAlchemyRoom();
  void Opne();

  // The places are empty at once, for their roster slots may have moved; the cards go after `wait`.
  void ResetFormulation(float wait = 0);

 private:
  FusionScreen::Buttons ScreenButtons(RunMonsterInfo& info);
  ParentPicker::Buttons PickerButtons(RunMonsterInfo& info);

  void Refresh();
  void OpnePickList(int parent);
  void FormulationSet(int slot);
  void FormulationLock(int parent);
  void FormulationUnLock();
  void SwitchLockSkillNumber(int step);
  void OpnePredict();
  void FormulationStart();

  const Services services_;
  UserData& userData_;
  const MonsterMenuHooks& hooks_;
  CrystalView& preview_;
  Reveals reveals_;

  ParentSlots Formulation_MonsterNumber = NoParents;
  int Checking_FormulationNumber = 0;  // the parent being picked
  FusionLock lock_;
  // A lock outlasts its room, but a new room shows it only once the locked place is filled.
  bool lock_shown_ = false;

  FusionScreen screen_;
  ParentPicker picker_;
  Routines clearing_;
};

}  // namespace happo
