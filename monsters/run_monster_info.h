// The detail pop-up during a run, for the roster, the recruits on offer and the kept monsters, with
// the questions that delete a DNA and discard a monster.
#pragma once

#include "monsters/monster_detail.h"
#include "monsters/monster_menu_hooks.h"
#include "monsters/monster_question.h"

namespace happo {

class RunMonsterInfo {
 public:
  RunMonsterInfo(const Services& services, const MonsterMenuHooks& hooks,
                 std::function<void()> on_discarded);

  void OpneInfo(int slot) { Opne(Subject::Roster, slot); }
  void EnemyOpneInfo(int slot) { Opne(Subject::Enemy, slot); }
  void OpneIMInfo(int slot) { Opne(Subject::Kept, slot); }

  // The same pop-up, on its DNA page.
  void OpneDNAShortCut(int slot);
  void EnemyOpneDNA(int slot);

  int Checking_MonsterNumber() const { return slot_; }
  Node& window() const { return detail_.window(); }

 private:
  enum class Subject { Roster, Enemy, Kept };

  void AddActions();
  void Opne(Subject subject, int slot);
  void Refresh();
  Monster SubjectMonster() const;
  int SubjectCount() const;
  void SwichMonsterInfo(int step);
  void DNADestroyCheck(int DNANumber);
  void DNADestroy(int DNANumber);
  void DiscardCheck();
  void DiscardStart();

  UserData& userData_;
  const MonsterMenuHooks& hooks_;
  std::function<void()> on_discarded_;
  Subject subject_ = Subject::Roster;
  int slot_ = 0;

  MonsterDetail detail_;
  Button *HealButton, *LevelUpButton;
  Question O_DNACheck;
  MonsterQuestion O_DiscardCheck;
};

}  // namespace happo
