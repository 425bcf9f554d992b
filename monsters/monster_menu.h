// All the monster screens of a run, as one member of the dungeon's controller.
#pragma once

#include "monsters/crystal_list.h"
#include "monsters/fusion_room.h"
#include "monsters/roster_screen.h"
#include "monsters/summon_reveal.h"

namespace happo {

class MonsterMenu {
 public:
  // Empty columns, which the controller's CallScreen shows and hides.
  struct Screens {
    Node& roster;
    Node& fusion;
    Node& parent_choice;
  };

  MonsterMenu(Screens screens, const Services& services, MonsterMenuHooks hooks);
  MonsterMenu(const MonsterMenu&) = delete;

  void OpneForm();
  // After a potion or a level seed, while the detail view is open.
  void RefreshRoster();
  void OpneCrystal() { crystals_.OpneCrystal(); }

  void OpneInfo(int slot) { info_.OpneInfo(slot); }
  void EnemyOpneInfo(int slot) { info_.EnemyOpneInfo(slot); }
  void EnemyOpneDNA(int slot) { info_.EnemyOpneDNA(slot); }
  void OpneIMInfo(int slot) { info_.OpneIMInfo(slot); }
  // The slot in the detail view.
  int Checking_MonsterNumber() const { return info_.Checking_MonsterNumber(); }

  void EnterFusionRoom() { fusion_.EnterFusionRoom(); }
  void EnterAlchemyRoom() { fusion_.EnterAlchemyRoom(); }
  void OpneFusion() { fusion_.Opne(); }

  // Reveals the roster's last monster.
  void MonsterSummonEffect() { RevealMonster(SummonReveal::Plain); }

 private:
  void RevealMonster(Color tint);
  void RevealChild();
  void RevealCrystal();
  void Reveal(Color tint, bool rare, Node& view, std::function<SummonReveal::Prize()> open_view);
  void Discarded();

  const UserData& userData_;
  const Setting& setting_;
  MonsterMenuHooks hooks_;

  RunMonsterInfo info_;
  RosterScreen roster_;
  CrystalList crystals_;
  CrystalView crystal_view_;
  FusionRoom fusion_;
  SummonReveal reveal_;
};

}  // namespace happo
