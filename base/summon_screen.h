// The six summons on a strip of pages: from all monsters, and from each family.
#pragma once

#include "base/base_frame.h"
#include "base/fittings.h"
#include "base/rules/summons.h"
#include "frame/pager.h"
#include "frame/question.h"
#include "monsters/summon_reveal.h"

namespace happo {

class BookMonsterInfo;

class SummonScreen {
 public:
  SummonScreen(BaseFrame& frame, BookMonsterInfo& monster_info);

  // Opens at the page last seen.
  void OpneGacha(std::function<void()> on_back);

 private:
  void SwitchGacha(int num);
  void Ask();
  void Draw();

  BaseFrame& frame_;
  BookMonsterInfo& monster_info_;
  Node& screen_;
  Node& O_GachaButtons;
  Node& stock_;
  Pager pager_;
  BuyButton summon_;
  Question O_GachaCheck;
  SummonReveal reveal_;
  Label *collected_, *T_LastCount;
  Bar* collection_;
  int Checking_GachaNumber = 0;
};

}  // namespace happo
