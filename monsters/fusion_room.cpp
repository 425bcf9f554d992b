/*
 * Runs the choice of two parents and the start of a fusion or an alchemy. Callbacks from the
 * screen and the picker change the parent slots or the lock here, and Refresh draws the screen
 * from them. A pick begins in OpnePickList, which notes the place and empties it, and ends in
 * FormulationSet, which fills it and returns to the room. FormulationStart hands the parents to
 * the rules and, unless they refuse, empties the places and starts the reveal.
 */
#include "monsters/fusion_room.h"

#include "frame/setting.h"
#include "frame/sound.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

// How long the parents' cards linger behind the reveal.
float LingerSeconds(float BattleSpeed) {
  // Exact comparison works here because 0.25 and 0.5 have exact float values; any other speed
  // gives 3 seconds.
  return BattleSpeed == 0.25f ? 2 : BattleSpeed == 0.5f ? 2.5f : 3;
}

}  // namespace

FusionRoom::FusionRoom(Node& fusion_screen, Node& pick_screen, const Services& services,
                       const MonsterMenuHooks& hooks, RunMonsterInfo& info, CrystalView& preview,
                       Reveals reveals)
    : services_(services),
      userData_(services.userData),
      hooks_(hooks),
      preview_(preview),
      reveals_(std::move(reveals)),
      screen_(fusion_screen, ScreenButtons(info)),
      picker_(pick_screen, PickerButtons(info)),
      clearing_(fusion_screen.scheduler()) {
  hooks_.SetBack(DungeonScreen::Fusion, [this] { hooks_.CallScreen(DungeonScreen::Map); });
  // Going back without a pick passes through Opne, so the place that OpnePickList emptied is drawn
  // as vacant.
  hooks_.SetBack(DungeonScreen::ParentChoice, [this] { Opne(); });
}

FusionScreen::Buttons FusionRoom::ScreenButtons(RunMonsterInfo& info) {
  // A card can outlast its parent by a moment; it then opens nothing.
  const auto on_parent = [this, &info](void (RunMonsterInfo::*open)(int)) {
    // The slot is looked up when the card is tapped, as this callback is made before a parent has
    // been chosen.
    return [this, &info, open](int parent) {
      if (const int slot = Formulation_MonsterNumber[parent]; slot != EmptyMarker) {
        (info.*open)(slot);
      }
    };
  };
  return {.predict = [this] { OpnePredict(); },
          .start = [this] { FormulationStart(); },
          .choose = [this](int parent) { OpnePickList(parent); },
          .info = on_parent(&RunMonsterInfo::OpneInfo),
          .dna = on_parent(&RunMonsterInfo::OpneDNAShortCut),
          .lock = [this](int parent) { FormulationLock(parent); },
          .unlock = [this] { FormulationUnLock(); },
          .switch_skill = [this](int step) { SwitchLockSkillNumber(step); }};
}

ParentPicker::Buttons FusionRoom::PickerButtons(RunMonsterInfo& info) {
  return {.pick = [this](int slot) { FormulationSet(slot); },
          .info = [&info](int slot) { info.OpneInfo(slot); },
          .dna = [&info](int slot) { info.OpneDNAShortCut(slot); }};
}

void FusionRoom::EnterFusionRoom() {
  lock_shown_ = false;
  ResetFormulation();
}

void FusionRoom::EnterAlchemyRoom() {
  // Enough whatever `lock_shown_` says, since Refresh passes a default lock either way.
  lock_ = {};
  ResetFormulation();
}

void FusionRoom::Opne() {
  Refresh();
  hooks_.CallScreen(DungeonScreen::Fusion);
}

void FusionRoom::Refresh() {
  screen_.Show(userData_, Formulation_MonsterNumber, lock_shown_ ? lock_ : FusionLock{});
}

void FusionRoom::ResetFormulation(float wait) {
  Formulation_MonsterNumber = NoParents;
  // The old cards stay up until the delayed Refresh, but the places behind them are empty from
  // here on. The start button therefore goes at once and does not wait for that Refresh.
  screen_.HideStart();
  clearing_.After(wait, [this] { Refresh(); });
}

void FusionRoom::OpnePickList(int parent) {
  services_.se.CallShakeSound();
  Checking_FormulationNumber = parent;
  Formulation_MonsterNumber[parent] = EmptyMarker;
  // The other parent's place: 1 - 0 is 1, and 1 - 1 is 0.
  picker_.FormulationOpneFrom(userData_, Formulation_MonsterNumber[1 - parent]);
  hooks_.CallScreen(DungeonScreen::ParentChoice);
}

void FusionRoom::FormulationSet(int slot) {
  const int parent = Checking_FormulationNumber;
  services_.se.CallShakeSound();
  Formulation_MonsterNumber[parent] = slot;
  // The skill number belonged to the monster that was here before, so a new one in the locked
  // place starts from 1 again.
  if (lock_.Formulation_LockNumber == parent) FormulationLock(parent);
  Opne();
  hooks_.ShakeFrame();
}

void FusionRoom::FormulationLock(int parent) {
  lock_ = {.Formulation_LockNumber = parent, .Formulation_LockSkillNumber = 1};
  lock_shown_ = true;
  // A step of 0 keeps the number but still passes it through Wrap with this monster's skill count,
  // and then redraws.
  SwitchLockSkillNumber(0);
}

void FusionRoom::FormulationUnLock() {
  lock_ = {};
  Refresh();
}

void FusionRoom::SwitchLockSkillNumber(int step) {
  const int slot = Formulation_MonsterNumber[lock_.Formulation_LockNumber];
  // EmptyMarker is no index into the roster, so an empty locked place counts as having no skills.
  const int skills = slot == EmptyMarker ? 0 : userData_.UM_SkillCount[slot];
  lock_.Formulation_LockSkillNumber = Wrap(lock_.Formulation_LockSkillNumber + step, skills);
  Refresh();
}

void FusionRoom::OpnePredict() {
  if (!BothChosen(Formulation_MonsterNumber))
    return hooks_.MassagePopUp(Message::TwoMonstersNeeded);
  preview_.OpnePredict(ParentsIn(userData_, Formulation_MonsterNumber));
}

void FusionRoom::FormulationStart() {
  const bool alchemy = userData_.CurrentRoom() == RoomKind::Alchemy;
  const Refusal refusal = alchemy ? Alchemy(userData_, Formulation_MonsterNumber, services_.random)
                                  : Formulation(userData_, Formulation_MonsterNumber, lock_,
                                                services_.db, services_.random);
  // Returns before the reset, so the chosen parents and the lock stay and the player can change
  // the choice.
  if (refusal) return hooks_.MassagePopUp(*refusal);

  // Clears the slots before the reveal and RosterChanged run. The cards follow after the delay: at
  // a battle speed of 0.5, for example, 2.5 seconds later.
  ResetFormulation(LingerSeconds(services_.setting.BattleSpeed));
  (alchemy ? reveals_.crystal : reveals_.child)();
  hooks_.RosterChanged();
}

}  // namespace happo
