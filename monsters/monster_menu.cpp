/*
 * Joins the run's monster screens and plays the reveal of whatever was just gained. The screens
 * report back through callbacks given at construction: a discard refreshes the roster and resets
 * the fusion, and a finished fusion or alchemy leads to a reveal of the last roster or crystal
 * slot. The new monster or crystal must therefore be stored before its reveal starts.
 */
#include "monsters/monster_menu.h"

#include "catalogue/sprites.h"
#include "frame/setting.h"

namespace happo {

// Some callbacks name members that are built later, such as crystal_view_ in the one for
// crystals_, so none may run during construction. hooks_ must stay declared before info_ and
// fusion_, which are given the member after the parameter has been moved from.
MonsterMenu::MonsterMenu(Screens screens, const Services& services, MonsterMenuHooks hooks)
    : userData_(services.userData),
      setting_(services.setting),
      hooks_(std::move(hooks)),
      info_(services, hooks_, [this] { Discarded(); }),
      roster_(screens.roster, [this](int slot) { OpneInfo(slot); }),
      crystals_(services, [this](int slot) { crystal_view_.OpneCrystalInfo(slot); }),
      crystal_view_(services, [this] { crystals_.Refresh(); }),
      fusion_(screens.fusion, screens.parent_choice, services, hooks_, info_, crystal_view_,
              {.child = [this] { RevealChild(); }, .crystal = [this] { RevealCrystal(); }}),
      reveal_(services) {
  hooks_.SetBack(DungeonScreen::Roster, [this] { hooks_.CallScreen(DungeonScreen::Map); });
}

void MonsterMenu::OpneForm() {
  hooks_.CallScreen(DungeonScreen::Roster);
  RefreshRoster();
}

void MonsterMenu::RefreshRoster() { roster_.Show(userData_); }

void MonsterMenu::Discarded() {
  RefreshRoster();
  fusion_.ResetFormulation();
  hooks_.RosterChanged();
}

void MonsterMenu::RevealMonster(Color tint) {
  const int newest = userData_.UM_ID[userData_.UM_Count - 1];
  const bool rare = !SummonReveal::MonsterPrize(newest).badge.empty();
  // Inside the callback `newest` is a slot, looked up when the view opens; outside it is a kind.
  Reveal(tint, rare, info_.window(), [this] {
    const int newest = userData_.UM_Count - 1;
    OpneInfo(newest);
    return SummonReveal::MonsterPrize(userData_.UM_ID[newest]);
  });
}

void MonsterMenu::RevealChild() {
  const bool rare = IsFusionOnly(userData_.UM_ID[userData_.UM_Count - 1]);
  RevealMonster(rare ? SummonReveal::Purple : SummonReveal::Plain);
}

void MonsterMenu::RevealCrystal() {
  Reveal(SummonReveal::Red, false, crystal_view_.window(), [this] {
    const int newest = userData_.UAM_Count - 1;
    const Element type = userData_.UAM_Type[newest];
    crystal_view_.OpneCrystalInfo(newest);
    return SummonReveal::Prize{sprites::CrystalIcon(type), DB::CrystalTypeName[type], type};
  });
}

// Keeps `view` by reference until the burst, so the window must outlive the animation.
void MonsterMenu::Reveal(Color tint, bool rare, Node& view,
                         std::function<SummonReveal::Prize()> open_view) {
  reveal_.Play({.tint = tint,
                .pace = SummonReveal::PaceFor(setting_.BattleSpeed),
                .open_view = std::move(open_view),
                .on_burst =
                    [this, &view] {
                      hooks_.ShakeFrame();
                      Shake(view);
                    },
                .rare = rare});
}

}  // namespace happo
